#pragma once

#include <string>

#include "engine/gpu/Sprite3D.h"

class TileKeep;

// One 256 x 256 ground tile of the scene's mosaic. The map layer moves it to
// a tile position and hands it the tile's picture; a position without a
// picture leaves it empty.
class MapView : public Sprite3D {
public:
    static constexpr int SIZE = 256;
    // Tile pictures are compressed textures in the GPU texture container.
    static constexpr const char* EXTENSION = ".atf";

    // Places the tile at (ix, iy) and asks for the picture named by the map
    // model ("2/40", "11/7"), or none. A picture the tile already shows or
    // awaits is not asked for again; a picture it lets go of goes to the
    // keep, when one is given.
    void place(int ix, int iy, const std::string* picture, TileKeep* keep = nullptr);

private:
    // The picture's address, built in place: the ring re-addresses tiles on
    // every step of a walk and must not allocate for it.
    std::string url_;
};
