#pragma once

#include "platform/zwischenablage.h"

namespace zsf {

// The application's system clipboard: the Windows-1252 text arrives there as Unicode plain text,
// so umlauts stay intact whatever the platform's own encoding is.
class QtZwischenablage : public Zwischenablage {
public:
    void TextSetzen(const std::string& text) override;
};

} // namespace zsf
