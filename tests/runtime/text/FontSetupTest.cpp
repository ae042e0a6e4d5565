/*
 * Checks that font lookup through the Pango font map ends in one bundled family for each name
 * asked, and that the extra advance of synthetic bold follows the size. A googletest environment
 * selects the configuration before the test bodies run, and resolvedFamily then asks Pango which
 * family it really loaded.
 */
#include "runtime/text/FontSetup.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>

#include "BundledFonts.h"

namespace rt {
namespace {

// Runs before any test of the executable, so the first layout already uses
// the bundled configuration whichever test comes first.
class BundledFontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::useBundledFonts(); }
};
// Initialising this constant registers the environment before the tests are run. Googletest takes
// ownership of the object, so it must not be deleted here.
const auto* const bundledFonts = ::testing::AddGlobalTestEnvironment(new BundledFontsEnvironment);

std::string resolvedFamily(const char* family, bool bold) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family);
    pango_font_description_set_absolute_size(desc, 16 * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
    PangoFont* font = pango_font_map_load_font(FontSetup::fontMap(), FontSetup::context(), desc);
    PangoFontDescription* got = pango_font_describe(font);
    // Copies the name, because the pointer belongs to got, which is freed next.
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
    // The advance halves with the size: 24 gives 1 and 12 gives 0.5.
    EXPECT_DOUBLE_EQ(FontSetup::syntheticBoldAdvance("STHeitiSC-Medium", 24), 1);
    EXPECT_DOUBLE_EQ(FontSetup::syntheticBoldAdvance("STHeitiSC-Medium", 12), 0.5);
}

}  // namespace
}  // namespace rt
