#include "app/cli/kommandozeile.h"
#include "app/drucken/pdf_drucken.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

// The print program that `zsf drucken` starts: the same command line, with the Qt printer.
int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
    return zsf::KommandozeileAusfuehren({argv + 1, argv + argc}, std::cout, std::cerr, terminal,
                                        zsf::PdfDruckenBefehl);
}
