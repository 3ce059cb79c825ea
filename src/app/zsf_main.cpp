#include "app/cli/kommandozeile.h"

#include <iostream>

int main(int argc, char** argv) {
    return zsf::KommandozeileAusfuehren({argv + 1, argv + argc}, std::cout, std::cerr);
}
