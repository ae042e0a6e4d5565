#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Value.h"

// One entry of the layer stack: a layer number of ViewManager, or a
// full-screen frame (layer 0). Numbers compare by value, frames by identity.
struct LayerEntry {
    int layer = 0;
    std::shared_ptr<IChildFrame> frame;

    LayerEntry(int layer) : layer(layer) {}
    LayerEntry(std::shared_ptr<IChildFrame> frame) : frame(std::move(frame)) {}

    bool isFrame() const { return frame != nullptr; }
    bool operator==(const LayerEntry& other) const { return layer == other.layer && frame == other.frame; }

    // The hub payload: the number, or the frame object.
    rt::Value toValue() const {
        if (!frame) return layer;
        return rt::Value(std::dynamic_pointer_cast<rt::Object>(frame));
    }
};
