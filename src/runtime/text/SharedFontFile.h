#pragma once

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace rt {

// HarfBuzz, which shapes and measures text for Pango, and FreeType, which
// draws the glyphs for cairo, would each map the font file on their own:
// two mappings of one file, each with every page its reader touched
// resident (about 1 and 3 MB of the 5 MB CJK font). When the configuration
// shows a single font, share() makes FreeType's face over the mapping
// HarfBuzz already reads, and has every pattern the font map resolves carry
// that face, which cairo then draws with instead of opening the file again.
class SharedFontFile {
public:
    // Once, after the font map's configuration is set and before the first
    // layout. Answers whether the file is now mapped once; with several
    // fonts, or none, nothing changes.
    static bool share(PangoFontMap* map, PangoContext* context);
};

}  // namespace rt
