/*
 * Keeps the ring of tiles filled around the map model's centre. State and tile events, as well as
 * align(), lead to update(), which waits for RegData if need be and then takes the world path or
 * the whole-map path. updateWorld() compares the new top-left tile with window_ and places just
 * the columns and rows that came in, or everything when there is no window or the jump is too
 * long. Resetting window_ is how the other methods force a full refill. align() has to run first,
 * since it makes the slots.
 */
#include "game/view/game/map/MapLayer.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/view/game/map/MapView.h"

namespace {

int32_t positiveMod(int32_t value, int32_t n) {
    const int32_t m = value % n;
    return m < 0 ? m + n : m;
}

}  // namespace

MapLayer::MapLayer()
    : onStateChange_(rt::listener(this, &MapLayer::onStateChange)),
      onTileChange_(rt::listener(this, &MapLayer::onTileChange)),
      onRegOk_(rt::listener(this, &MapLayer::onRegOk)) {
    name = "mapLayer";
    EventManager::addEventListener(MapData::STATE_CHANGE, onStateChange_);
    EventManager::addEventListener(MapData::TILE_CHANGE, onTileChange_);
}

MapLayer::~MapLayer() {
    EventManager::removeEventListener(MapData::STATE_CHANGE, onStateChange_);
    EventManager::removeEventListener(MapData::TILE_CHANGE, onTileChange_);
    EventManager::removeEventListener(RegData::OK_EVENT, onRegOk_);
}

MapView& MapLayer::slot(int index) const {
    return static_cast<MapView&>(*getChildAt(index));
}

void MapLayer::align() {
    // A view of 1024 by 768 gives 7 by 7 tiles, offsets of -896 and room for 147 kept pictures.
    needXnum = DisplayObject3D::width / MapView::SIZE + 3;
    needYnum = DisplayObject3D::height / MapView::SIZE + 4;
    offsetX = -(needXnum * MapView::SIZE) / 2.0;
    offsetY = -(needYnum * MapView::SIZE) / 2.0;
    while (numChildren() > 0) {
        auto old = getChildAt(0);
        removeChild(old.get());
        old->dispose();  // gives its picture back
    }
    for (int i = 0; i < needXnum * needYnum; ++i) addChild(std::make_shared<MapView>());
    keep_.resize(size_t(needXnum) * size_t(needYnum) * KEEP_RINGS);
    window_.reset();
    update();
    SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void MapLayer::onStateChange(const rt::Value&) {
    // Another map: what was kept of this one is not walked back to.
    keep_.clear();
    window_.reset();
    update();
}

void MapLayer::onTileChange(const rt::Value&) {
    update();
}

void MapLayer::onRegOk(const rt::Value&) {
    EventManager::removeEventListener(RegData::OK_EVENT, onRegOk_);
    // Cleared before update(), so that update() can begin a new wait if the cache is still not
    // ready.
    waitingReg_ = false;
    update();
}

void MapLayer::update() {
    if (needXnum == 0) return;  // not aligned yet: there is no ring
    if (!RegData::isOk) {
        // The flag keeps the listener from being added again by each camera move during the wait.
        if (!waitingReg_) {
            waitingReg_ = true;
            EventManager::addEventListener(RegData::OK_EVENT, onRegOk_);
        }
        return;
    }
    if (MapData::state == MapData::WORLD) {
        updateWorld();
    } else {
        updateWhole();
    }
}

void MapLayer::updateWorld() {
    const int32_t ix0 = MapUtil::round((MapData::centerX() + offsetX) / MapView::SIZE);
    const int32_t iy0 = MapUtil::round((MapData::centerY() + offsetY) / MapView::SIZE);
    if (!window_) {
        addAll(ix0, iy0);
        return;
    }
    if (window_->first == ix0 && window_->second == iy0) return;
    // Old minus new, so a positive value means the window went left or up. The 64-bit type keeps
    // the subtraction of far-apart tiles from overflowing.
    const int64_t dx = int64_t{window_->first} - ix0;
    const int64_t dy = int64_t{window_->second} - iy0;
    // With 7 columns a jump of 4 refills everything, while a jump of 3 is still done column by
    // column.
    if (std::abs(double(dx)) > needXnum / 2.0 || std::abs(double(dy)) > needYnum / 2.0) {
        addAll(ix0, iy0);
        return;
    }
    // The columns that entered the window, then the rows.
    if (dx > 0) {
        for (int32_t i = 0; i < dx; ++i) addVertical(ix0 + i, iy0);
    } else if (dx < 0) {
        // With 7 columns and dx = -2, i takes 5 and 6, the two columns at the right edge.
        for (int32_t i = needXnum + int32_t(dx); i < needXnum; ++i) addVertical(ix0 + i, iy0);
    }
    // After a diagonal move the corner tiles are placed a second time, with the same coordinates
    // and picture.
    if (dy > 0) {
        for (int32_t j = 0; j < dy; ++j) addHorizontal(iy0 + j, ix0);
    } else if (dy < 0) {
        for (int32_t j = needYnum + int32_t(dy); j < needYnum; ++j) addHorizontal(iy0 + j, ix0);
    }
    window_ = {ix0, iy0};
}

void MapLayer::updateWhole() {
    // The slots are filled column by column here, unlike in placeWorld(), so the old window no
    // longer describes them. With it gone, the next world update places every tile.
    window_.reset();
    const double left = std::max(0.0, MapData::centerX() + offsetX);
    const double top = std::max(0.0, MapData::centerY() + offsetY);
    const auto ix0 = int32_t(std::trunc(left / MapView::SIZE));
    const auto iy0 = int32_t(std::trunc(top / MapView::SIZE));
    const bool boss = MapData::state == MapData::BOSS;
    for (int i = 0; i < needXnum; ++i) {
        for (int j = 0; j < needYnum; ++j) {
            const auto picture =
                boss ? MapData::getBossImgName(ix0 + i, iy0 + j) : MapData::getImgName(ix0 + i, iy0 + j);
            slot(i * needYnum + j).place(ix0 + i, iy0 + j, picture ? &*picture : nullptr);
        }
    }
}

void MapLayer::addAll(int32_t ix0, int32_t iy0) {
    for (int i = 0; i < needXnum; ++i) addVertical(ix0 + i, iy0);
    window_ = {ix0, iy0};
}

void MapLayer::addVertical(int32_t ix, int32_t iy0) {
    for (int j = 0; j < needYnum; ++j) placeWorld(ix, iy0 + j);
}

void MapLayer::addHorizontal(int32_t iy, int32_t ix0) {
    for (int i = 0; i < needXnum; ++i) placeWorld(ix0 + i, iy);
}

void MapLayer::placeWorld(int32_t ix, int32_t iy) {
    // Neighbouring tiles of one window never share a slot. With 7 by 7 tiles, (-1, 8) goes to 6 +
    // 1 * 7 = 13, the slot that (6, 1) would use, and those two are too far apart to be in one
    // window.
    const int index = positiveMod(ix, needXnum) + positiveMod(iy, needYnum) * needXnum;
    const auto picture = MapData::getImageName(ix, iy);
    slot(index).place(ix, iy, picture ? &*picture : nullptr, &keep_);
}
