/*
 * Supplies the number of an ended process and temporary file names carrying such a number.
 */
#include "support/prozesse.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zsf::test {

long long BeendeterProzess() {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    // Until it is waited for, the ended child keeps its process number as a zombie.
    waitpid(pid, nullptr, 0);
    return pid;
}

std::string Temporaername(const std::string& ziel, const std::string& endung, long long prozess,
                          const std::string& zufall) {
    return ziel + endung + std::to_string(prozess) + "-" + zufall;
}

} // namespace zsf::test
