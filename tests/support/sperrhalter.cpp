/*
 * Has a python3 child take an exclusive flock on Zsfleitung.sperre and sleep. The child prints its
 * process id only after it has the lock, and the constructor waits for that line, so a test can
 * rely on the lock being held.
 */
#include "support/sperrhalter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace zsf::test {

FremderSperrhalter::FremderSperrhalter(const std::filesystem::path& verzeichnis, double sekunden) {
    const std::string befehl =
        "exec python3 -c \"import fcntl,os,sys,time; f=open(sys.argv[1],'a'); "
        "fcntl.flock(f,fcntl.LOCK_EX); print(os.getpid(),flush=True); "
        "time.sleep(float(sys.argv[2]))\" '" +
        (verzeichnis / "Zsfleitung.sperre").string() + "' " + std::to_string(sekunden);
    prozess_ = popen(befehl.c_str(), "r");
    if (prozess_ == nullptr || std::fscanf(prozess_, "%d", &pid_) != 1)
        ADD_FAILURE() << "no lock holder";
}

FremderSperrhalter::~FremderSperrhalter() {
    Toeten();
}

void FremderSperrhalter::Toeten() {
    if (prozess_ == nullptr)
        return;
    ::kill(pid_, SIGKILL);
    // Waits for the killed child to end, so its lock is gone when Toeten returns.
    pclose(prozess_);
    // Turns a later call, such as the one from the destructor, into a no-op.
    prozess_ = nullptr;
}

} // namespace zsf::test
