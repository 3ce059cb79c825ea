#include "app/cli/kommandozeile.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The texts carry their own "\r\n"; text mode would double the carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
    return zsf::KommandozeileAusfuehren({argv + 1, argv + argc}, std::cout, std::cerr, terminal);
}
