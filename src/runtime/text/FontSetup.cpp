/*
 * Builds one Pango font map and context on first use and answers from them afterwards. The
 * accessors go through start(), which picks a file, tries to load it into a private fontconfig
 * configuration, and falls back to the machine's fonts with one line on stderr. The state lives in
 * one function-local static, so a requested path must be stored before the first of these calls to
 * count. The bold lookup loads a probe font through the same map and caches its answer by family.
 */
#include "runtime/text/FontSetup.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace rt {

namespace {

// `map` doubles as the started flag; `inUse` stays empty after a fallback, even when a path was
// requested.
struct Fonts {
    std::filesystem::path requested;
    std::filesystem::path inUse;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
    std::map<std::string, bool> synthetic;
};

// The text module sits below the log module, so it writes its one line
// itself, in the log's form.
void report(const std::string& message) {
    std::fprintf(stderr, "[text] %s\n", message.c_str());
}

Fonts& fonts() {
    static Fonts f;
    return f;
}

std::filesystem::path chooseConfigFile() {
    Fonts& f = fonts();
    if (!f.requested.empty()) return f.requested;
    // An empty variable counts as unset; otherwise the path would become a bare fonts.conf,
    // relative to the working directory.
    if (const char* dir = std::getenv("TOVAN_INSTALL_DIR"); dir && *dir) {
        return std::filesystem::path(dir) / "fonts.conf";
    }
    return {};
}

FcConfig* loadConfig(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    // Parsing reads the rules and font folders, and building then gathers the fonts in them, so
    // both must succeed.
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void start() {
    Fonts& f = fonts();
    if (f.map) return;
    std::filesystem::path file = chooseConfigFile();
    FcConfig* config = loadConfig(file);
    // The FreeType kind is requested explicitly because the cast below needs a map backed by
    // fontconfig.
    f.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (config) {
        // The font map holds its own reference to the configuration.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(f.map), config);
        FcConfigDestroy(config);
        f.inUse = file;
    } else {
        report(file.empty() ? "no fonts.conf given; using the machine's fonts"
                            : "cannot read " + file.string() + "; using the machine's fonts");
    }
    f.context = pango_font_map_create_context(f.map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Rounds advances to whole pixels while the outlines stay unhinted.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(f.context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(f.context, pango_language_from_string("zh-cn"));
}

}  // namespace

void FontSetup::setConfigFile(std::filesystem::path file) {
    fonts().requested = std::move(file);
}

const std::filesystem::path& FontSetup::configFile() {
    start();
    return fonts().inUse;
}

PangoFontMap* FontSetup::fontMap() {
    start();
    return fonts().map;
}

PangoContext* FontSetup::context() {
    start();
    return fonts().context;
}

double FontSetup::syntheticBoldAdvance(const std::string& family, double size) {
    Fonts& f = fonts();
    auto it = f.synthetic.find(family);
    if (it == f.synthetic.end()) {
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, family.c_str());
        pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
        // This size serves the probe alone: the cache holds a yes or no per family, and the
        // caller's size enters at the return.
        pango_font_description_set_absolute_size(desc, 16 * PANGO_SCALE);
        PangoFont* font = pango_font_map_load_font(fontMap(), context(), desc);
        FcBool embolden = FcFalse;
        if (font && PANGO_IS_FC_FONT(font)) {
            FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_EMBOLDEN, 0, &embolden);
        }
        if (font) g_object_unref(font);
        pango_font_description_free(desc);
        it = f.synthetic.emplace(family, embolden == FcTrue).first;
    }
    // At 48 pixels a synthetic bold adds 2 per glyph.
    return it->second ? size / 24 : 0;
}

}  // namespace rt
