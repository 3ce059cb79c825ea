#include "app/cli/kommandozeile.h"

#include <iostream>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zsf {

int KommandozeileStarten(int argc, char** argv, Grafikschreiber grafik) {
#ifdef _WIN32
    // The texts carry their own "\r\n"; text mode would double the carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
    return KommandozeileAusfuehren({argv + 1, argv + argc}, std::cout, std::cerr, terminal,
                                   std::move(grafik));
}

} // namespace zsf
