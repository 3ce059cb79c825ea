/*
 * Runs the command line within the test process, with -C and the directory put before the given
 * arguments, and returns status, output and error text.
 */
#include "support/zsf_lauf.h"

#include "app/cli/kommandozeile.h"

#include <sstream>

namespace zsf::test {

Zsflauf ZsfAusfuehren(const std::filesystem::path& verzeichnis,
                      std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), {"-C", verzeichnis.string()});
    std::ostringstream aus, fehler;
    const int status = KommandozeileAusfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

} // namespace zsf::test
