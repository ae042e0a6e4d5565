#pragma once

#include <filesystem>
#include <string>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace rt {

// The fonts every text of the client is measured and drawn with.
//
// The client brings its own fontconfig file (fonts.conf in the install
// folder), which shows only the bundled CJK font and maps every font name the
// skins and screens use ("STHeitiSC-Medium", the generic families, the
// runtime's default "Times New Roman") to it, so text measures the same on
// every machine. The file is read into a fontconfig configuration of the
// text module's own, not the process-wide one, on first use:
//
//   1. the file given to setConfigFile, when one was given before first use;
//   2. else fonts.conf in $TOVAN_INSTALL_DIR;
//   3. else none: the machine's own fonts, which the log says once.
//
// One font map and one Pango context serve every layout (the client runs on
// one thread); they live until the process ends.
class FontSetup {
public:
    // Takes effect only before the first layout.
    static void setConfigFile(std::filesystem::path file);
    // The configuration file in use, empty when the machine's fonts are used.
    static const std::filesystem::path& configFile();

    static PangoFontMap* fontMap();
    static PangoContext* context();

    // The advance that the synthetic bold of `family` adds to each glyph at
    // `size` pixels: the drawn glyphs are widened by about a 24th of the size,
    // which the shaper does not count, so bold runs would otherwise measure
    // as wide as regular ones and their glyphs crowd. 0 when the family has a
    // real bold face.
    static double syntheticBoldAdvance(const std::string& family, double size);
};

}  // namespace rt
