#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/gpu/Sprite3D.h"
#include "game/view/game/map/TileKeep.h"
#include "runtime/loop/Listener.h"

class MapView;

// The ground under the world scene: a ring of tile sprites just larger than
// the view. As the view centre moves, the tiles that leave the view are
// handed to the positions that enter it; a tile that stays keeps its sprite
// and picture. In the world a tile (ix, iy) always lives in slot
// (ix mod needXnum) + (iy mod needYnum) * needXnum, so a one-tile move
// touches one row or column. The guild and boss maps are small single
// pictures and refill the whole ring on every move.
//
// The texture cache lends the memory of an unused picture to the next one of
// its size, which for the ground is the tile just left behind: walking back
// would reload it. The layer therefore keeps the pictures of the last
// KEEP_RINGS rings' worth of tiles that left the world's ring counted, so a
// walk to and fro within that reach loads nothing.
class MapLayer : public Sprite3D {
public:
    static constexpr std::string_view MUSIC = "sound/map.mp3";
    static constexpr int KEEP_RINGS = 3;

    MapLayer();
    ~MapLayer() override;

    int needXnum = 0;
    int needYnum = 0;
    double offsetX = 0;
    double offsetY = 0;

    // Sizes the ring for the current view, replaces every tile and fills the
    // ring; starts the world music.
    void align();
    // Follows the map model's camera; waits for the region cache first.
    void update();

    // The top-left tile of the window last placed in the world, if any.
    const std::optional<std::pair<int32_t, int32_t>>& window() const { return window_; }
    MapView& slot(int index) const;
    const TileKeep& keep() const { return keep_; }

private:
    void onStateChange(const rt::Value&);
    void onTileChange(const rt::Value&);
    void onRegOk(const rt::Value&);
    void updateWorld();
    void updateWhole();
    void addAll(int32_t ix0, int32_t iy0);
    void addVertical(int32_t ix, int32_t iy0);
    void addHorizontal(int32_t iy, int32_t ix0);
    void placeWorld(int32_t ix, int32_t iy);

    std::optional<std::pair<int32_t, int32_t>> window_;
    TileKeep keep_;
    bool waitingReg_ = false;
    rt::Callback onStateChange_;
    rt::Callback onTileChange_;
    rt::Callback onRegOk_;
};
