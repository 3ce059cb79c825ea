#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace zsf {

// How long a writer waits for another program to finish writing the same working directory.
inline constexpr std::chrono::milliseconds kSperrwartezeit{20000};

// The lock that lets only one program at a time write a working directory: import, download,
// save and the configuration write. It is the operating system's lock on the file
// "Zsfleitung.sperre" in that directory, so it ends with the process that holds it, however that
// ends. Within one process it can be taken again while held (an import inside a download).
class Schreibsperre {
public:
    // Waits at most `hoechstens` for the lock; null when another program still holds it then.
    // A directory in which the lock file cannot be created is not locked: its writes fail on
    // their own.
    static std::unique_ptr<Schreibsperre>
    Holen(const std::filesystem::path& arbeitsverzeichnis,
          std::chrono::milliseconds hoechstens = kSperrwartezeit);

    ~Schreibsperre();
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

private:
    explicit Schreibsperre(std::filesystem::path schluessel);
    std::filesystem::path schluessel_;
};

// The reason given when the lock could not be had, for the boxes and the command line.
std::string Sperrgrund();

} // namespace zsf
