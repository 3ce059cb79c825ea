#pragma once

#include <cstdio>
#include <filesystem>

namespace zsf::test {

// Another process that takes the write lock of a working directory and keeps it for
// `sekunden`, or until it is killed.
class FremderSperrhalter {
public:
    FremderSperrhalter(const std::filesystem::path& verzeichnis, double sekunden = 600);
    ~FremderSperrhalter();
    void Toeten();

private:
    std::FILE* prozess_ = nullptr;
    int pid_ = 0;
};

} // namespace zsf::test
