#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TextureData;

// The pictures of the ground tiles that last left the ring, kept counted so
// the texture cache cannot hand their memory to the tiles that enter: a
// player who walks back finds them still there instead of reloading them.
// A fixed number of pictures is kept, the one that left longest ago let go
// first; a picture that leaves again counts as leaving now, and one that
// comes back onto a tile is no longer kept here. Holding one
// allocates nothing, so the ring's follow of the view stays allocation-free.
class TileKeep {
public:
    TileKeep() = default;
    ~TileKeep();
    TileKeep(const TileKeep&) = delete;
    TileKeep& operator=(const TileKeep&) = delete;

    // Lets go of everything kept and keeps at most `capacity` pictures from now.
    void resize(size_t capacity);
    // Keeps the picture counted; past the capacity the picture that left
    // longest ago is let go.
    void hold(const std::shared_ptr<TextureData>& picture);
    // A kept picture back on a tile: the tile counts it now, and its place
    // goes to the pictures that are off the ring.
    void release(const std::shared_ptr<TextureData>& picture);
    // Lets go of everything kept.
    void clear();

    size_t capacity() const { return capacity_; }
    size_t size() const { return kept_.size(); }

private:
    // Oldest first; never longer than capacity_, so it never grows.
    std::vector<std::shared_ptr<TextureData>> kept_;
    size_t capacity_ = 0;
};
