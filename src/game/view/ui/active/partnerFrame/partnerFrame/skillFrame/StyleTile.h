#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class IconBitmap;
// One style of the partner skill popup: its name, level, icon and buff, in
// grey while it is not learned, marked while it is the one described. A
// style id of 0 takes the tile off the popup until it gets a style again.
class StyleTile {
public:
    StyleTile(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& popup);

    void update(int styleId, int styleLv, int weaponKind);
    void setSelected(bool selected);

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    int styleId() const { return styleId_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> popup_;
    std::shared_ptr<IconBitmap> icon_;
    std::shared_ptr<IconBitmap> buffIcon_;
    int styleId_ = 0;
    int styleLv_ = 0;
    int weaponKind_ = 1;
};
