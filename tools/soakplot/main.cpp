// soakplot COUNTS.csv PLOT.png: the soak road's table of counts as charts.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "soakplot/SoakPlot.h"

// Exits with 2 for a wrong call and 1 when reading, parsing or plotting fails, with the reason on
// stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soakplot COUNTS.csv PLOT.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soakplot: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The temporary string lasts until parse returns, which is enough: the Table holds its own
    // copies of names and numbers.
    auto table = soakplot::parse(text.str());
    if (!table) {
        std::fprintf(stderr, "soakplot: %s: %s\n", argv[1], table.error().c_str());
        return 1;
    }
    auto written = soakplot::plot(table.value(), argv[2]);
    if (!written) {
        std::fprintf(stderr, "soakplot: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}
