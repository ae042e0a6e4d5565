#include "game/view/game/map/MapView.h"

#include "game/Config.h"

void MapView::place(int ix, int iy, const std::string* picture) {
    x = double(ix) * SIZE;
    y = double(iy) * SIZE;
    if (!picture) {
        setupUrl("");
        return;
    }
    // Only the tile's own integers and the model's folder numbers make the
    // path, so it stays under map/.
    url_.assign(Config::ASSET_URL).append("map/").append(*picture).append(EXTENSION);
    setupUrl(url_);
}
