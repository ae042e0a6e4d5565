#include "runtime/text/FontSetup.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <string>

#include "BundledFonts.h"
#include "runtime/text/TextLayout.h"

namespace rt {
namespace {

// Runs before any test of the executable, so the first layout already uses
// the bundled configuration whichever test comes first.
class BundledFontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::useBundledFonts(); }
};
const auto* const bundledFonts = ::testing::AddGlobalTestEnvironment(new BundledFontsEnvironment);

std::string resolvedFamily(const char* family, bool bold) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family);
    pango_font_description_set_absolute_size(desc, 16 * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
    PangoFont* font = pango_font_map_load_font(FontSetup::fontMap(), FontSetup::context(), desc);
    PangoFontDescription* got = pango_font_describe(font);
    std::string name = pango_font_description_get_family(got);
    pango_font_description_free(got);
    g_object_unref(font);
    pango_font_description_free(desc);
    return name;
}

TEST(FontSetupTest, EveryInterfaceFontIsTheBundledOne) {
    EXPECT_EQ(FontSetup::configFile(), std::filesystem::path(TOVAN_SOURCE_DIR "/assets/fonts.conf"));
    for (const char* family : {"STHeitiSC-Medium", "Times New Roman", "_sans", "serif", "Arial", ""}) {
        EXPECT_EQ(resolvedFamily(family, false), "WenQuanYi Micro Hei") << family;
    }
    EXPECT_EQ(resolvedFamily("STHeitiSC-Medium", true), "WenQuanYi Micro Hei");
}

TEST(FontSetupTest, SyntheticBoldAddsAnAdvance) {
    EXPECT_DOUBLE_EQ(FontSetup::syntheticBoldAdvance("STHeitiSC-Medium", 24), 1);
    EXPECT_DOUBLE_EQ(FontSetup::syntheticBoldAdvance("STHeitiSC-Medium", 12), 0.5);
}

// How many mappings of the bundled font file this process holds.
int fontFileMappings() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    int count = 0;
    while (std::getline(maps, line))
        if (line.find("wqy-microhei.ttc") != std::string::npos) ++count;
    return count;
}

TEST(FontSetupTest, TextIsShapedAndDrawnFromOneMappingOfTheFontFile) {
    TextFormat format = TextFormat::defaults();
    format.font = "STHeitiSC-Medium";
    format.size = 16;
    TextLayout::Options options;
    options.emptyFormat = format;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40);
    cairo_t* cr = cairo_create(surface);
    for (bool bold : {false, true}) {
        format.bold = bold;
        TextLayout layout(FormattedText(U"少侠请登录 Login 12", format), options);
        layout.draw(cr);
    }
    cairo_surface_flush(surface);
    // Something was drawn, from the file mapped once.
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    bool inked = false;
    for (int i = 0; i < 200 * 40 * 4 && !inked; ++i) inked = pixels[i] != 0;
    EXPECT_TRUE(inked);
    EXPECT_EQ(fontFileMappings(), 1);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rt
