// The ground of the world scene: the 256 x 256 tiles of the region layouts
// of every sect ("map/" + sect + "/" + n), the seam tiles of a region's left
// column and top row that blend into the neighbour's sect ("map/" + sect +
// "/" + neighbour + "_" + n), and the guild and boss maps ("map/11/", 1 to
// 192, and "map/12/", 1 to 48). The texture cache takes a plain image under
// the container's name, so the tiles are PNG pictures, flat enough to stay
// small: a tint per sect and a darker corner that shows the tile's place in
// its region. No frame: the ground runs on from tile to tile without a seam.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

constexpr int SIDE = 256;
constexpr int COLUMNS = 12;
constexpr int ROWS = 8;
constexpr int SECTS = 7;
// One ground tint per sect layout: 0 the central region, 5 the wilds.
constexpr uint32_t TINT[SECTS] = {0x6f8f4a, 0x7a8a52, 0x8a7a4e, 0x5f7f5a, 0x807058, 0x5a6a44, 0x6a7a60};

std::vector<uint8_t> tile(uint32_t top, uint32_t bottom, int n) {
    Canvas c(SIDE, SIDE);
    c.gradient(top, bottom);
    // The tile's number as a mark in its corner: columns by width, rows by
    // height, so a misplaced tile is visible at once.
    const int col = (n - 1) % COLUMNS;
    const int row = (n - 1) / COLUMNS;
    c.rect(4 + col * 4, 4 + row * 4, 8, 8, 0x000000, 0.25);
    return c.png();
}

std::string path(const std::string& folder, const std::string& leaf) {
    return "map/" + folder + "/" + leaf + ".atf";
}

class MapTileArt : public ArtFamily {
public:
    std::string_view name() const override { return "map tiles"; }

    void make(ArtOutput& out) const override {
        using Place = ArtOutput::Place;
        for (int s = 0; s < SECTS; ++s) {
            const std::string folder = std::to_string(s);
            for (int n = 1; n <= COLUMNS * ROWS; ++n)
                out.put(Place::Archive, path(folder, std::to_string(n)), tile(TINT[s], TINT[s], n));
            // Seams: the first column and the rest of the top row blend from
            // the neighbour's tint into the region's own.
            for (int n = 1; n <= COLUMNS * ROWS; ++n) {
                const bool seam = (n - 1) % COLUMNS == 0 || n <= COLUMNS;
                if (!seam) continue;
                for (int t = 0; t < SECTS; ++t)
                    out.put(Place::Archive, path(folder, std::to_string(t) + "_" + std::to_string(n)),
                            tile(TINT[t], TINT[s], n));
            }
        }
        for (int n = 1; n <= 192; ++n)
            out.put(Place::Archive, path("11", std::to_string(n)), tile(0x5a5a7a, 0x4a4a6a, n));
        for (int n = 1; n <= 48; ++n)
            out.put(Place::Archive, path("12", std::to_string(n)), tile(0x6a3a3a, 0x4a2a2a, n));
    }
};

const ArtFamily::Registrar<MapTileArt> registered;

}  // namespace

}  // namespace artgen
