/*
 * Applies colour matrix, drop shadow and glow filters in place to premultiplied pixels, four bytes
 * each in the order blue, green, red, alpha. Shadow and glow share one routine: it copies the
 * object's alpha into a coverage plane, blurs that, then tints it and blends it with the object.
 * expandBounds works out the room the result needs from the same radius, pass and offset helpers
 * as the painting.
 */
#include "runtime/display/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr int B = 0, G = 1, R = 2, A = 3;

// Half the blur width, rounded down: 4 and 5 both give 2, and anything under 2 gives 0, which
// means no blur. The negated test also sends NaN to 0, and the cap limits the radius to 127.
int radiusOf(double blur) {
    if (!(blur > 0)) return 0;
    return static_cast<int>(std::min(blur, 255.0) / 2);
}

int passesOf(int quality) {
    return std::clamp(quality, 1, 3);
}

// NaN, which settings from outside can produce, counts as 0.
uint8_t clampByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v + 0.5);
}

double unit(double v) {
    return v > 0 ? std::min(v, 1.0) : 0;
}

// A shadow's offset in whole pixels, bounded so that pixel arithmetic cannot overflow.
int offsetOf(double distance, double angleDegrees, bool alongX) {
    double rad = angleDegrees * std::numbers::pi / 180;
    double v = distance * (alongX ? std::cos(rad) : std::sin(rad));
    // A NaN would pass through clamp and leave lround without a usable result, so non-finite
    // values mean no offset. Distance 4 at angle 45 gives 2.83 on both axes, rounded to 3.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -65536.0, 65536.0)));
}

// One run of a box blur along one axis: `count` lines of `length` samples,
// `step` apart within a line and `lineStep` apart between lines.
void blurLines(std::vector<uint8_t>& plane, std::vector<uint8_t>& line, int count, int length, int step,
               int lineStep, int radius) {
    const int window = 2 * radius + 1;
    for (int l = 0; l < count; ++l) {
        uint8_t* base = plane.data() + static_cast<size_t>(l) * lineStep;
        // The samples are copied because the results overwrite the plane while later positions
        // still need the old values.
        for (int i = 0; i < length; ++i) line[i] = base[static_cast<size_t>(i) * step];
        int sum = 0;
        // The sum starts with the samples before index `radius`; each step then adds the one
        // entering the window and drops the one leaving it, so the cost per sample does not grow
        // with the radius.
        for (int i = 0; i < std::min(radius, length); ++i) sum += line[i];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length) sum += line[i + radius];
            if (i - radius - 1 >= 0) sum -= line[i - radius - 1];
            // Samples beyond the ends count as 0 but the divisor stays the full window, so edges
            // fade: with radius 2 on a long line of 255s, the first result is (765 + 2) / 5 = 153.
            // Adding half the window rounds to nearest.
            base[static_cast<size_t>(i) * step] = static_cast<uint8_t>((sum + window / 2) / window);
        }
    }
}

}  // namespace

void FilterEffects::apply(uint8_t* pixels, int width, int height, int stride, const BitmapFilter& filter) {
    if (const auto* m = std::get_if<ColorMatrixFilter>(&filter))
        applyColorMatrix(pixels, width, height, stride, *m);
    if (const auto* d = std::get_if<DropShadowFilter>(&filter))
        applyDropShadow(pixels, width, height, stride, *d);
    if (const auto* g = std::get_if<GlowFilter>(&filter)) applyGlow(pixels, width, height, stride, *g);
}

void FilterEffects::applyColorMatrix(uint8_t* pixels, int width, int height, int stride,
                                     const ColorMatrixFilter& filter) {
    const auto& m = filter.matrix;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += 4) {
            // The matrix works on straight colours; the buffer holds premultiplied ones.
            double a = p[A];
            // A fully transparent pixel has no colour to recover and enters as 0, which avoids a
            // division by zero; the constant terms such as m[4] and m[19] can still make it
            // visible.
            double r = a > 0 ? p[R] * 255.0 / a : 0;
            double g = a > 0 ? p[G] * 255.0 / a : 0;
            double b = a > 0 ? p[B] * 255.0 / a : 0;
            double nr = clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            double ng = clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            double nb = clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            uint8_t alpha = clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            p[A] = alpha;
            // Scaling by the new alpha restores the premultiplied form and keeps the colour at or
            // below alpha: 200 at alpha 128 is stored as 100.
            p[R] = clampByte(nr * alpha / 255.0);
            p[G] = clampByte(ng * alpha / 255.0);
            p[B] = clampByte(nb * alpha / 255.0);
        }
    }
}

void FilterEffects::applyDropShadow(uint8_t* pixels, int width, int height, int stride,
                                    const DropShadowFilter& f) {
    Shadow s{f.color,
             f.alpha,
             f.blurX,
             f.blurY,
             f.strength,
             f.quality,
             f.inner,
             f.knockout,
             f.hideObject,
             offsetOf(f.distance, f.angle, true),
             offsetOf(f.distance, f.angle, false)};
    applyShadow(pixels, width, height, stride, s);
}

void FilterEffects::applyGlow(uint8_t* pixels, int width, int height, int stride, const GlowFilter& f) {
    Shadow s{f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner, f.knockout, false, 0, 0};
    applyShadow(pixels, width, height, stride, s);
}

void FilterEffects::applyShadow(uint8_t* pixels, int width, int height, int stride, const Shadow& s) {
    if (width <= 0 || height <= 0) return;
    const size_t count = static_cast<size_t>(width) * height;
    // The shadow's coverage: the object's alpha moved by the offset, or for an
    // inner shadow its complement (outside the buffer counts as transparent).
    std::vector<uint8_t> cover(count);
    // The whole plane is filled before any pixel is written, since the blend below overwrites the
    // alpha read here.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sx = x - s.dx, sy = y - s.dy;
            uint8_t a = 0;
            if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                a = pixels[static_cast<size_t>(sy) * stride + sx * 4 + A];
            cover[static_cast<size_t>(y) * width + x] = s.inner ? 255 - a : a;
        }
    }
    boxBlur(cover, width, height, radiusOf(s.blurX), radiusOf(s.blurY), passesOf(s.quality));

    const double cr = (s.color >> 16) & 0xFF, cg = (s.color >> 8) & 0xFF, cb = s.color & 0xFF;
    const double strength = s.strength > 0 ? std::min(s.strength, 255.0) : 0;
    const double alpha = unit(s.alpha);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += 4) {
            // Strength raises the coverage up to a cap of 1, and alpha scales the capped value:
            // coverage 128 with strength 2 and alpha 0.5 gives min(1, 1.004) * 0.5 = 0.5.
            double k = std::min(1.0, cover[static_cast<size_t>(y) * width + x] * strength / 255.0) * alpha;
            double srcA = p[A] / 255.0;
            double outA, sr, sg, sb;  // premultiplied shadow colour and the kept part of the object
            double keep;
            if (s.inner) {
                // Inside the shape only: the shadow sits on top of the object.
                double shA = k * srcA;
                // Shadow and kept object add up to the old alpha, so the outline does not change:
                // srcA 0.8 and k 0.25 give 0.2 + 0.6 = 0.8. With keep at 0 the shadow part is left
                // alone.
                keep = (s.knockout || s.hideObject) ? 0 : 1 - k;
                outA = shA + srcA * keep;
                sr = cr * shA, sg = cg * shA, sb = cb * shA;
            } else {
                // Under the object: the object covers the shadow by its own alpha.
                double shA = (s.knockout) ? k * (1 - srcA) : k;
                keep = (s.knockout || s.hideObject) ? 0 : 1;
                // Knockout has already cut shA by the object's alpha, and a hidden object covers
                // nothing, so neither is reduced here. Otherwise k 0.5 under srcA 0.5 shows 0.25,
                // for a total alpha of 0.75.
                double under = s.hideObject || s.knockout ? shA : shA * (1 - srcA);
                outA = under + srcA * keep;
                sr = cr * under, sg = cg * under, sb = cb * under;
            }
            p[R] = clampByte(sr + p[R] * keep);
            p[G] = clampByte(sg + p[G] * keep);
            p[B] = clampByte(sb + p[B] * keep);
            p[A] = clampByte(outA * 255);
        }
    }
}

void FilterEffects::boxBlur(std::vector<uint8_t>& plane, int width, int height, int radiusX, int radiusY,
                            int passes) {
    if (width <= 0 || height <= 0 || plane.size() < static_cast<size_t>(width) * height) return;
    std::vector<uint8_t> line(std::max(width, height));
    for (int pass = 0; pass < passes; ++pass) {
        // Rows are lines with samples 1 apart; the column run below swaps the roles and steps by
        // width.
        if (radiusX > 0) blurLines(plane, line, height, width, 1, width, radiusX);
        if (radiusY > 0) blurLines(plane, line, width, height, width, 1, radiusY);
    }
}

Rectangle FilterEffects::expandBounds(const Rectangle& bounds, const BitmapFilter& filter) {
    if (bounds.isEmpty()) return bounds;
    Rectangle r = bounds;
    auto grow = [&r](double blurX, double blurY, int quality, double dx, double dy) {
        // Each pass spreads the coverage by another radius, so blur 4 at quality 3 grows each side
        // by 2 * 3 = 6.
        double ex = radiusOf(blurX) * passesOf(quality), ey = radiusOf(blurY) * passesOf(quality);
        Rectangle moved = r;
        moved.offset(dx, dy);
        moved.inflate(ex, ey);
        r = r.unionWith(moved);
    };
    // An inner shadow is painted within the object's own alpha and needs no extra room.
    if (const auto* d = std::get_if<DropShadowFilter>(&filter); d && !d->inner) {
        grow(d->blurX, d->blurY, d->quality, offsetOf(d->distance, d->angle, true),
             offsetOf(d->distance, d->angle, false));
    }
    if (const auto* g = std::get_if<GlowFilter>(&filter); g && !g->inner)
        grow(g->blurX, g->blurY, g->quality, 0, 0);
    return r;
}

Rectangle FilterEffects::expandBounds(const Rectangle& bounds, const std::vector<BitmapFilter>& filters) {
    Rectangle r = bounds;
    // Each filter starts from the bounds grown by the one before, so growth adds up: two outer
    // glows of blur 4 at quality 1 grow each side by 2, then to 4 in total.
    for (const auto& f : filters) r = expandBounds(r, f);
    return r;
}

}  // namespace rt
