#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;
class ItemTableVO;
class ItemVO;

// One place of the recipe study popup: a drug still to learn, its picture
// in its quality's frame and its name in its quality's colour. The place's
// children take no touches, so a tap reports the place itself.
class DrugIcon {
public:
    DrugIcon(std::shared_ptr<rt::DisplayObjectContainer> skin, int place);
    ~DrugIcon();

    void update(const ItemTableVO& row);
    void clear();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& select);
    // The drug's tooltip at (x, y) of the popup skin.
    void showTips(const rt::DisplayObjectContainer& popupSkin, double x, double y);

    const int place;
    const ItemTableVO* itemTableVO = nullptr;
    std::shared_ptr<ItemVO> itemVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
};
