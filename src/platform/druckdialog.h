#pragma once

namespace zsf {

class Druckflaeche;

// The print dialog. The printer it configures stays for the next job.
class Druckdialog {
public:
    virtual ~Druckdialog() = default;
    // The surface of the chosen printer, or nullptr when the user cancels.
    virtual Druckflaeche* Zeigen() = 0;
};

} // namespace zsf
