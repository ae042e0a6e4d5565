#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/Matrix.h"
#include "runtime/render/CairoPtr.h"
#include "runtime/render/PixelRect.h"

namespace rt {

class DisplayObject;
class Stage;

// The drawn pixels of cacheAsBitmap objects (their content and filters, in
// device pixels), kept while the object's contentVersion() stands and it is
// drawn through the same matrix, moved by whole pixels at most: a panel that
// slides or sits under a changing neighbour is composited, not drawn again.
//
// Owned by one renderer; entries are keyed by object and checked against the
// object's lifetime token, so a dead object's entry is never used.
class BitmapCache {
public:
    struct Hit {
        cairo_surface_t* surface = nullptr;
        // How far the object moved since its pixels were drawn.
        int dx = 0;
        int dy = 0;
    };

    // The pixels of `object` drawn through `toDevice`, if they are kept and cover `need`.
    Hit find(const DisplayObject& object, const Matrix& toDevice, const PixelRect& need) const;
    void store(const DisplayObject& object, const Matrix& toDevice, const PixelRect& rect,
               CairoSurfacePtr pixels);
    // Drops what belongs to objects that died, stopped caching or left the stage.
    void sweep(const Stage& stage);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<void> token;
        uint64_t contentVersion = 0;
        Matrix matrix;
        PixelRect rect;
        CairoSurfacePtr pixels;
    };
    std::unordered_map<const DisplayObject*, Entry> entries_;
};

}  // namespace rt
