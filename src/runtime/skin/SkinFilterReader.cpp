/*
 * Turns one filter element into a BitmapFilter by constructing the filter and overwriting its
 * fields with the attributes given. The current field value is passed as the default of each read,
 * so an omitted attribute changes nothing.
 */
#include "runtime/skin/SkinFilterReader.h"

namespace rt {

namespace {

constexpr double MAX_BLUR = 255;

// Both values come in as the filter's defaults. blurX and blurY override the common value:
// blur="4" blurY="8" gives 4 and 8.
void readBlur(const SkinAttributes& a, double& blurX, double& blurY) {
    double both = a.number("blur", blurX, 0, MAX_BLUR);
    blurX = a.number("blurX", both, 0, MAX_BLUR);
    // Without "blur", both holds the default of blurX, so blurY has to fall back to its own.
    blurY = a.number("blurY", a.has("blur") ? both : blurY, 0, MAX_BLUR);
}

// What a glow and a drop shadow both are: a blurred, coloured copy of the
// object's shape; the defaults are the filter's own.
template <typename Filter>
void readGlow(const SkinAttributes& a, Filter& f) {
    f.color = a.color("color", f.color);
    f.alpha = a.number("alpha", f.alpha, 0, 1);
    readBlur(a, f.blurX, f.blurY);
    f.strength = a.number("strength", f.strength, 0, 255);
    f.quality = a.integer("quality", f.quality, 1, 15);
    f.inner = a.flag("inner", f.inner);
    f.knockout = a.flag("knockout", f.knockout);
}

}  // namespace

// The names must match the branches of read(), which takes anything but colorMatrix and glow for a
// drop shadow.
bool SkinFilterReader::isFilter(std::string_view element) {
    return element == "dropShadow" || element == "glow" || element == "colorMatrix";
}

BitmapFilter SkinFilterReader::read(const SkinAttributes& a) {
    if (!a.node().children().empty()) a.fail("holds no elements");
    std::string e = a.node().name();
    if (e == "colorMatrix") {
        a.allowOnly({"matrix"});
        std::vector<double> values = a.numbers("matrix", 20);
        // Too few values are caught here, before the copy, which takes its length from the list
        // and does not check the room in the matrix.
        if (values.size() != 20)
            a.fail("needs 20 numbers in \"matrix\": four rows of red, green, blue, alpha, offset");
        ColorMatrixFilter f;
        std::copy(values.begin(), values.end(), f.matrix.begin());
        return f;
    }
    if (e == "glow") {
        a.allowOnly({"color", "alpha", "blur", "blurX", "blurY", "strength", "quality", "inner", "knockout"});
        GlowFilter f;
        readGlow(a, f);
        return f;
    }
    a.allowOnly({"distance", "angle", "color", "alpha", "blur", "blurX", "blurY", "strength", "quality",
                 "inner", "knockout", "hideObject"});
    DropShadowFilter f;
    f.distance = a.number("distance", f.distance);
    f.angle = a.number("angle", f.angle);
    readGlow(a, f);
    f.hideObject = a.flag("hideObject", f.hideObject);
    return f;
}

}  // namespace rt
