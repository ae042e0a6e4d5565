#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The base of every list tile: one tile clip of a list skin ("tile_0",
// "tile_1", ...) that TouchList recycles, showing one item at a time. A
// screen derives a tile class that finds its texts and icons in setup and
// fills them in update:
//
//     class MailTile : public BaseUiTile {
//         void setup(...) override { BaseUiTile::setup(skin, parent); title = ...; }
//         void update(const rt::Value& item) override { item_ = item; title->setText(...); }
//         void clear() override { item_ = rt::Value::null(); title->setText(""); }
//     };
//
// The tile holds its clip and the list skin; the list owns the tile.
class BaseUiTile : public rt::Object {
public:
    ~BaseUiTile() override = default;

    // Stores the clip, the skin and the clip's size; subclasses call it first.
    virtual void setup(const std::shared_ptr<rt::DisplayObject>& skin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    // Shows one item.
    virtual void update(const rt::Value& item);
    // Shows no item.
    virtual void clear();
    // The item shown: item_, which a tile that keeps its item as it came
    // sets in update and nulls in clear; a tile that keeps a record of its
    // own answers that instead.
    virtual rt::Value data() const;

    std::shared_ptr<rt::DisplayObject> skin;
    std::shared_ptr<rt::DisplayObjectContainer> parent;
    int32_t width = 0;
    int32_t height = 0;

protected:
    rt::Value item_ = rt::Value::null();
};
