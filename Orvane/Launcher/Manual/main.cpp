#include "Orvane/Launcher/CommandLine.h"

#include <cstdio>
#include <fstream>

// Writes the manual page of `orvane` at build time, from the text its --help prints.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << orvane::CommandLine::manualPage(ORVANE_VERSION);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
