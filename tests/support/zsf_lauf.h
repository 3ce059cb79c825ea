#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zsf::test {

// What one run of the command line gave.
struct Zsflauf {
    int status = 0;
    std::string aus;
    std::string fehler;
};

// Runs the command line `zsf` in-process with the working directory `verzeichnis` (as -C gives
// it).
Zsflauf ZsfAusfuehren(const std::filesystem::path& verzeichnis, std::vector<std::string> argumente);

} // namespace zsf::test
