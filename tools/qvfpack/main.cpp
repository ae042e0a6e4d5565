// qvfpack: packs every file below a folder into one ".qvf" archive, each
// member under its path relative to the folder ("sound/fight.mp3"), the way
// the client's loads name them. The same folder always makes the same bytes.
//
//     qvfpack assets/packed build/asset.qvf
#include <cstdio>
#include <string>

#include "engine/file/QvfWriter.h"

namespace {

const char* const USAGE = "usage: qvfpack <folder> <archive.qvf>\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    QvfWriter writer;
    auto added = writer.addFolder(argv[1]);
    if (!added) {
        std::fprintf(stderr, "qvfpack: %s\n", added.error().c_str());
        return 1;
    }
    auto written = writer.write(argv[2]);
    if (!written) {
        std::fprintf(stderr, "qvfpack: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("qvfpack: %zu members into %s\n", writer.size(), argv[2]);
    return 0;
}
