// scangen: writes the scanner's tables (files/ScannerTables.cpp) to the path it is given.
#include <cstdio>
#include <fstream>

#include "files/scangen/TableWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scangen OUTPUT.cpp\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << scangen::ScannerTablesSource();
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
