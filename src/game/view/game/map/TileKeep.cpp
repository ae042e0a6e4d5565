#include "game/view/game/map/TileKeep.h"

#include <algorithm>

#include "engine/gpu/texture/TextureData.h"

TileKeep::~TileKeep() {
    clear();
}

void TileKeep::resize(size_t capacity) {
    clear();
    kept_.reserve(capacity);
    capacity_ = capacity;
}

void TileKeep::hold(const std::shared_ptr<TextureData>& picture) {
    if (!picture || capacity_ == 0) return;
    auto found = std::find(kept_.begin(), kept_.end(), picture);
    if (found != kept_.end()) {
        // Already counted: it only moves to the newest end.
        std::rotate(found, found + 1, kept_.end());
        return;
    }
    picture->useStart();
    if (kept_.size() == capacity_) {
        // Moved out first: the release may pool the texture.
        std::shared_ptr<TextureData> oldest = std::move(kept_.front());
        kept_.erase(kept_.begin());
        oldest->useEnd();
    }
    kept_.push_back(picture);
}

void TileKeep::release(const std::shared_ptr<TextureData>& picture) {
    if (!picture) return;
    auto found = std::find(kept_.begin(), kept_.end(), picture);
    if (found == kept_.end()) return;
    std::shared_ptr<TextureData> old = std::move(*found);
    kept_.erase(found);
    old->useEnd();
}

void TileKeep::clear() {
    for (auto& picture : kept_) {
        // Moved out first: the release may pool the texture.
        std::shared_ptr<TextureData> old = std::move(picture);
        old->useEnd();
    }
    kept_.clear();
}
