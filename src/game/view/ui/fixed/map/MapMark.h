#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/display/DisplayFwd.h"

class MarkBitmap;
// The pictures both minimaps share: one per mark kind, the small region
// pictures by the region owner's sect ("0" to "6", and the guild map's
// halves "11_1" and "11_2"), and the player's portrait. init makes them once,
// when the small map's skin is in; every mark of a kind shows the same
// pixels.
//
// Marks come and go with every role that walks into view, so disposed ones
// wait in a free list (linked through their `next`) for the next role.
class MapMark {
public:
    static constexpr std::string_view PREFIX = "asset.ui.fixed.smallMap.";

    static inline std::shared_ptr<rt::BitmapData> chest, mob, ally, task, my, myIcon;
    static inline std::unordered_map<std::string, std::shared_ptr<rt::BitmapData>> smallMapList;

    static void init();
    // A new portrait picture of the player's current style, kept as myIcon.
    static std::shared_ptr<rt::BitmapData> getMyIcon();

    // A free mark, or a new one when none waits.
    static std::shared_ptr<MarkBitmap> getMarkBitmap();
    static void inMarkBitmapPool(const std::shared_ptr<MarkBitmap>& mark);
    static size_t poolSize();
    // Drops the free marks; one by one, so a long list unwinds without
    // recursion.
    static void clearPool();

private:
    static std::shared_ptr<rt::BitmapData> picture(std::string_view className);

    static inline std::shared_ptr<MarkBitmap> pool_;
};
