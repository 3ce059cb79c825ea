#include "app/cli/kommandozeile.h"
#include "app/drucken/pdf_drucken.h"

// The print program that `zsf drucken` starts: the same command line, with the Qt printer.
int main(int argc, char** argv) {
    return zsf::KommandozeileStarten(argc, argv, zsf::PdfSchreiben);
}
