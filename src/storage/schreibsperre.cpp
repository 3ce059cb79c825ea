/*
 * Takes the operating system's lock on a file in the working directory and shares it among the
 * holders within this process. Holen looks in a table of locks already held: a hit only raises the
 * count, a miss opens the file and tries the lock until the time is up. Each Schreibsperre object
 * stands for one count, and the destructor of the last one closes the file. One mutex guards the
 * table for both.
 */
#include "storage/schreibsperre.h"

#include "storage/cp1252.h"

#include <map>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zsf {
namespace {

#ifdef _WIN32
using Griff = HANDLE;
const Griff kKeinGriff = INVALID_HANDLE_VALUE;

Griff SperrdateiOeffnen(const std::filesystem::path& pfad) {
    // Sharing everything lets other programs open the file while it is locked, so that they fail
    // in Sperren, where they can wait, and not here.
    return CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Sperren(Griff griff) {
    OVERLAPPED bereich{};
    return LockFileEx(griff, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &bereich) != 0;
}

void Schliessen(Griff griff) {
    CloseHandle(griff);
}
#else
using Griff = int;
const Griff kKeinGriff = -1;

Griff SperrdateiOeffnen(const std::filesystem::path& pfad) {
    // O_CLOEXEC matters for the lock: a program started meanwhile would otherwise inherit the
    // descriptor and keep the lock after this process closed its own.
    return ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

// flock, not fcntl: its lock belongs to the open file, so that two handles of one process
// exclude each other as two processes do, and closing some other handle of the file keeps it.
bool Sperren(Griff griff) {
    return ::flock(griff, LOCK_EX | LOCK_NB) == 0;
}

void Schliessen(Griff griff) {
    ::close(griff);
}
#endif

struct Gehalten {
    Griff griff;
    int anzahl;
};

std::mutex waechter;
std::map<std::filesystem::path, Gehalten> gehalten;

} // namespace

std::unique_ptr<Schreibsperre> Schreibsperre::Holen(const std::filesystem::path& arbeitsverzeichnis,
                                                    std::chrono::milliseconds hoechstens) {
    const auto schluessel = arbeitsverzeichnis / "Zsfleitung.sperre";
    // Stays held while waiting below, so a second thread asking for a lock queues here first.
    std::lock_guard<std::mutex> sperre(waechter);
    if (const auto it = gehalten.find(schluessel); it != gehalten.end()) {
        ++it->second.anzahl;
        return std::unique_ptr<Schreibsperre>(new Schreibsperre(schluessel));
    }
    const Griff griff = SperrdateiOeffnen(schluessel);
    if (griff != kKeinGriff) {
        const auto ende = std::chrono::steady_clock::now() + hoechstens;
        while (!Sperren(griff)) {
            // Checked after a failed try, so even a waiting time of zero makes one attempt.
            if (std::chrono::steady_clock::now() >= ende) {
                Schliessen(griff);
                return nullptr;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    // A directory whose lock file could not be opened is entered too, with kKeinGriff, so nested
    // calls and the destructor count it like a real lock.
    gehalten[schluessel] = {griff, 1};
    return std::unique_ptr<Schreibsperre>(new Schreibsperre(schluessel));
}

Schreibsperre::Schreibsperre(std::filesystem::path schluessel)
    : schluessel_(std::move(schluessel)) {}

Schreibsperre::~Schreibsperre() {
    std::lock_guard<std::mutex> sperre(waechter);
    const auto it = gehalten.find(schluessel_);
    if (--it->second.anzahl > 0)
        return;
    if (it->second.griff != kKeinGriff)
        Schliessen(it->second.griff); // closing the file releases its lock
    gehalten.erase(it);
}

std::string Sperrgrund() {
    return Cp1252("ein anderes Programm schreibt gerade in das Arbeitsverzeichnis");
}

} // namespace zsf
