#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;
// An entry of a grid over a part of the screen's skin whose "iconMc" is an
// icon cell: the part takes taps as a whole, so a tap names the entry; the
// picture shows in the cell, and the screen's one selection mark is laid
// over the cell of the entry chosen. A subclass fills the cell in its own
// update and hides the part when it shows nothing.
class IconCell : public rt::Object {
public:
    ~IconCell() override;

    void addSelect(const std::shared_ptr<rt::DisplayObject>& selectMc);

    std::shared_ptr<rt::DisplayObjectContainer> skin;

protected:
    explicit IconCell(std::shared_ptr<rt::DisplayObjectContainer> skin);

    std::unique_ptr<BaseIcon> icon_;
};
