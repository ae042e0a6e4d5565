// langpack: writes the tip-text file "language.amf" from its JSON source.
//
//     langpack tools/langpack/language.json assets/ui/language.amf
#include <cstdio>
#include <string>

#include "langpack/LanguagePack.h"
#include "runtime/io/FileSystem.h"

// Exits with 2 for a wrong argument count and 1 for a source that cannot be read or built or an
// output that cannot be written. The output path is not touched until the build has succeeded, so
// a bad source leaves an earlier file as it was.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: langpack <source.json> <language.amf>\n", stderr);
        return 2;
    }
    auto source = rt::fs::readAll(argv[1]);
    if (!source) {
        std::fprintf(stderr, "langpack: %s: %s\n", argv[1], source.error().c_str());
        return 1;
    }
    const auto& text = source.value();
    // The view borrows the bytes held by source, which has to outlive this call.
    auto file = langpack::LanguagePack::build(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!file) {
        std::fprintf(stderr, "langpack: %s: %s\n", argv[1], file.error().c_str());
        return 1;
    }
    auto written = rt::fs::writeAtomic(argv[2], file.value());
    if (!written) {
        std::fprintf(stderr, "langpack: %s: %s\n", argv[2], written.error().c_str());
        return 1;
    }
    return 0;
}
