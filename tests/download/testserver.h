/*
 * Runs a Python HTTP server as a child process for as long as the object lives. The constructor
 * returns only after the child has printed its port on the first line of its output; Adresse
 * builds URLs from that port and Anfragen reads the log the child writes.
 */
#pragma once

#include "support/saisonbauer.h"

#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zsf::test {

// The HTTP server of the download tests (testserver.py beside this file) on 127.0.0.1 at a
// free port, serving the results file `datei`; stopped with the object. `pause` is how long
// its slow answers wait, in seconds.
class Testserver {
public:
    Testserver(const std::filesystem::path& datei, const std::filesystem::path& protokoll,
               double pause = 30)
        : protokoll_(protokoll) {
        const std::string skript =
            (std::filesystem::path(__FILE__).parent_path() / "testserver.py").string();
        std::vector<std::string> argumente = {"python3",     skript,
                                              "--datei",     datei.string(),
                                              "--protokoll", protokoll.string(),
                                              "--pause",     std::to_string(pause)};
        // The pointers refer to the strings in argumente, which must stay unchanged until the
        // spawn; the list has to end with a null pointer.
        std::vector<char*> argv;
        for (auto& a : argumente)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        int rohr[2];
        if (pipe(rohr) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        const int fehler = posix_spawnp(&pid_, "python3", &aktionen, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&aktionen);
        // The parent's copy of the write end must go before reading: while it is open, a child
        // that dies without output would leave read waiting forever.
        close(rohr[1]);
        std::string zeile;
        char zeichen;
        while (fehler == 0 && read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n')
            zeile += zeichen;
        close(rohr[0]);
        if (fehler != 0 || zeile.empty())
            throw std::runtime_error("Testserver startet nicht");
        port_ = zeile;
    }
    ~Testserver() {
        // The wait after the signal blocks until the child is gone and leaves no zombie behind.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    std::string Adresse(const std::string& pfad) const {
        return "http://127.0.0.1:" + port_ + pfad;
    }
    // The requests received so far, "METHOD path" each.
    std::vector<std::string> Anfragen() const {
        std::vector<std::string> anfragen;
        // A log that does not exist yet counts as no requests.
        std::istringstream zeilen(std::filesystem::exists(protokoll_) ? DateiLesen(protokoll_)
                                                                      : "");
        for (std::string zeile; std::getline(zeilen, zeile);)
            anfragen.push_back(zeile);
        return anfragen;
    }

private:
    std::filesystem::path protokoll_;
    pid_t pid_ = -1;
    std::string port_;
};

} // namespace zsf::test
