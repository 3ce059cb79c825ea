#include "app/cli/kommandozeile.h"
#include "app/drucken/grafikschreiber.h"

// The print program that `zsf` starts for PDF and SVG files: the same command line, with Qt.
int main(int argc, char** argv) {
    return zsf::KommandozeileStarten(argc, argv, {zsf::PdfSchreiben, zsf::SvgSchreiben});
}
