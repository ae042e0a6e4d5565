#pragma once

#include <array>
#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "runtime/value/Value.h"

namespace smithy {

// One page of the smithy's picker: 16 icons, 4 across and 4 down, one item
// cell apart, named "icon_" + i so a touch tells the icon by name. A page is
// {"index": page, "cells": [up to 16 entries or nulls]}; a null entry is a
// gap in the list and shows an empty cell.
class ItemFrameTile : public BaseUiTile {
public:
    static constexpr int ICON_WIDTH_NUM = 4;
    static constexpr int ICON_HEIGHT_NUM = 4;
    static constexpr int ICON_ALL_NUM = 16;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override { return data_; }

    std::shared_ptr<ItemIcon> getItemIcon(int iconId) const;
    // The page shown; -1 for none.
    int page() const;

private:
    std::array<std::shared_ptr<ItemIcon>, ICON_ALL_NUM> icons_;
    rt::Value data_ = rt::Value::null();
};

}  // namespace smithy
