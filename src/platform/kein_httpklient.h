#pragma once

#include "platform/httpklient.h"

namespace zsf {

// The HTTP client of a platform without network access: every request fails.
class KeinHttpKlient : public HttpKlient {
public:
    void Head() override { Scheitern(); }
    void GetASync() override { Scheitern(); }
    void Abort() override {}
    void Warten(std::chrono::milliseconds) override {}
    std::string DocName() const override { return {}; }
    long long ContentLength() const override { return 0; }
    long long RcvdCount() const override { return 0; }
    bool Abgerissen() const override { return false; }

private:
    [[noreturn]] void Scheitern() {
        Fehlergrund = "kein Netzzugang";
        throw HttpFehler(Fehlergrund);
    }
};

} // namespace zsf
