#pragma once

#include "storage/datenbank.h"
#include "storage/intdat.h"
#include "storage/stammdaten.h"

#include <filesystem>
#include <string>

namespace zsf {

// A results file's database, unpacked into the temporary directory while it is read, as an
// import would make it; the working directory is not touched.
class AusgepackteDatei {
public:
    explicit AusgepackteDatei(const std::filesystem::path& datei);
    ~AusgepackteDatei();
    AusgepackteDatei(const AusgepackteDatei&) = delete;
    AusgepackteDatei& operator=(const AusgepackteDatei&) = delete;

    Datenbank& db() { return db_; }
    // Why the file could not be read (Windows-1252), empty when it could.
    const std::string& grund() const { return grund_; }
    std::string gauname() const { return wettkampfdaten_.gauname(); }

private:
    std::filesystem::path pfad_;
    _wettkampfdaten wettkampfdaten_;
    std::string grund_;
    Datenbank db_;
};

} // namespace zsf
