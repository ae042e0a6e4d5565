#include "game/view/game/map/MapView.h"

#include "engine/gpu/texture/TextureData.h"
#include "game/Config.h"
#include "game/view/game/map/TileKeep.h"

void MapView::place(int ix, int iy, const std::string* picture, TileKeep* keep) {
    x = double(ix) * SIZE;
    y = double(iy) * SIZE;
    const auto& shown = getTextureData();
    if (!picture) {
        if (keep && shown) keep->hold(shown);
        setupUrl("");
        return;
    }
    // Only the tile's own integers and the model's folder numbers make the
    // path, so it stays under map/.
    url_.assign(Config::ASSET_URL).append("map/").append(*picture).append(EXTENSION);
    if (keep && shown && shown->fullUrl() != url_) keep->hold(shown);
    setupUrl(url_);
    // A kept picture is bound at once; from now on the tile counts it.
    if (keep) keep->release(getTextureData());
}
