#include "runtime/text/SharedFontFile.h"

#include <fontconfig/fontconfig.h>
// After fontconfig.h, which it needs.
#include <fontconfig/fcfreetype.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <cstring>
#include <initializer_list>

namespace rt {

namespace {

// FreeType's face over HarfBuzz's mapping of the one font file, with the
// blob that keeps the mapping alive; both stay until the process ends, as
// cairo's fonts made from the face do.
struct Shared {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
};

Shared& shared() {
    static Shared s;
    return s;
}

void addSharedFace(FcPattern* pattern, gpointer) {
    if (shared().face) FcPatternAddFTFace(pattern, FC_FT_FACE, shared().face);
}

// The one font the configuration shows, or null when it shows none or more.
FcPattern* onlyFont(FcConfig* config) {
    FcPattern* only = nullptr;
    int count = 0;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        if (FcFontSet* fonts = FcConfigGetFonts(config, set); fonts && fonts->nfont > 0) {
            count += fonts->nfont;
            only = fonts->fonts[0];
        }
    }
    return count == 1 ? only : nullptr;
}

// The file and face index a pattern names.
bool fileOf(FcPattern* pattern, const char** file, int* index) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &name) != FcResultMatch ||
        FcPatternGetInteger(pattern, FC_INDEX, 0, index) != FcResultMatch)
        return false;
    *file = reinterpret_cast<const char*>(name);
    return true;
}

// HarfBuzz's mapping of the font that `desc` resolves to, referenced, when
// that font is `file`'s face `index`; null otherwise. Loading the font makes
// Pango map the file for HarfBuzz; the map keeps that face for every later
// font of the same file.
hb_blob_t* harfBuzzMapping(PangoFontMap* map, PangoContext* context, PangoFontDescription* desc,
                           const char* file, int index) {
    PangoFont* font = pango_font_map_load_font(map, context, desc);
    hb_blob_t* blob = nullptr;
    const char* loaded = nullptr;
    int loadedIndex = -1;
    if (font && PANGO_IS_FC_FONT(font) &&
        fileOf(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), &loaded, &loadedIndex) &&
        std::strcmp(loaded, file) == 0 && loadedIndex == index) {
        if (hb_font_t* hb = pango_font_get_hb_font(font)) blob = hb_face_reference_blob(hb_font_get_face(hb));
    }
    if (font) g_object_unref(font);
    return blob;
}

}  // namespace

bool SharedFontFile::share(PangoFontMap* map, PangoContext* context) {
    if (shared().face || !PANGO_IS_FC_FONT_MAP(map)) return shared().face != nullptr;
    FcConfig* config = pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map));
    FcPattern* font = config ? onlyFont(config) : nullptr;
    const char* file = nullptr;
    int index = 0;
    FcChar8* family = nullptr;
    if (!font || !fileOf(font, &file, &index) ||
        FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch)
        return false;
    // Setting the function empties the map's caches, HarfBuzz's faces among
    // them, so it is set first; it adds nothing until the face exists.
    pango_fc_font_map_set_default_substitute(PANGO_FC_FONT_MAP(map), addSharedFace, nullptr, nullptr);
    // At a size no text uses: the map keeps this font's patterns as they were
    // resolved now, without the face.
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, reinterpret_cast<const char*>(family));
    pango_font_description_set_absolute_size(desc, PANGO_SCALE);
    hb_blob_t* blob = harfBuzzMapping(map, context, desc, file, index);
    pango_font_description_free(desc);
    unsigned length = 0;
    const char* data = blob ? hb_blob_get_data(blob, &length) : nullptr;
    Shared made;
    if (!data || FT_Init_FreeType(&made.library) != 0) {
        hb_blob_destroy(blob);
        return false;
    }
    if (FT_New_Memory_Face(made.library, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length),
                           index, &made.face) != 0) {
        FT_Done_FreeType(made.library);
        hb_blob_destroy(blob);
        return false;
    }
    made.blob = blob;
    shared() = made;
    return true;
}

}  // namespace rt
