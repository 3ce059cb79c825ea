#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace zsf {

// An output stream into a file that was opened elsewhere (NeueDateiAnlegen), which it closes.
class Dateistrom : public std::ostream {
public:
    explicit Dateistrom(std::FILE* datei);
    ~Dateistrom() override;
    Dateistrom(const Dateistrom&) = delete;
    Dateistrom& operator=(const Dateistrom&) = delete;

    // Closes the file; false when a write to it or the close failed.
    bool Schliessen();

private:
    class Puffer : public std::streambuf {
    public:
        explicit Puffer(std::FILE* datei) : datei_(datei) {}
        std::FILE* datei_;

    protected:
        int_type overflow(int_type zeichen) override;
        std::streamsize xsputn(const char* daten, std::streamsize anzahl) override;
    };

    Puffer puffer_;
};

} // namespace zsf
