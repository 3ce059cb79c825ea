/*
 * Starts the command line without graphics writers, so it needs no Qt here.
 */
#include "app/cli/kommandozeile.h"

int main(int argc, char** argv) {
    return zsf::KommandozeileStarten(argc, argv);
}
