#include "app/cli/kommandozeile.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The texts carry their own "\r\n"; text mode would double the carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return zsf::KommandozeileAusfuehren({argv + 1, argv + argc}, std::cout, std::cerr);
}
