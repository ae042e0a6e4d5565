#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseIcon;
class TraitIcon;
// One page of trait cells, in two modes chosen by the list that holds the
// tile: a page of the trait bag (list "itemListMc": 16 cells four by four,
// "icon_" + i and "lock_" + i) or a page of swallow candidates (any other
// list: 18 cells on the skin's frames "cell_" + i, "eatIcon_" + i and
// "eatLock_" + i). A page is an array of cells [state, trait record]: 1
// holds the trait, 0 is free, -1 locked. A free cell keeps a transparent
// lock, so it still takes taps and drops.
//
// Icons and locks are made once in setup and only moved on and off the tile.
class TraitBagFrameTile : public BaseUiTile {
public:
    static constexpr int TILE_WIDTH_NUM = 4;
    static constexpr int TILE_HEIGHT_NUM = 4;
    static constexpr int TILE_ALL_NUM = 16;
    static constexpr int EAT_TILE_ALL_NUM = 18;
    static constexpr int ITEM_TILE_WIDTH = 101;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return page_; }

    bool isBagMode() const { return bagMode_; }
    int cellCount() const { return static_cast<int>(tileList.size()); }
    std::shared_ptr<TraitIcon> getTraitIcon(int i) const;
    BaseIcon* getTile(int i) const;
    std::shared_ptr<rt::DisplayObject> getTouchBtn(int i) const;

    std::vector<std::shared_ptr<TraitIcon>> tileList;
    std::vector<std::shared_ptr<rt::DisplayObject>> lockList;
    // The swallow screen's chosen ids: a held cell whose trait is among them
    // carries the check mark, so a recycled tile marks its new page right.
    const std::map<int, int>* chosen = nullptr;

private:
    std::shared_ptr<rt::DisplayObjectContainer> holder() const;
    void place(int i, double x, double y);
    void showLock(int i, double alpha);
    void removeIcon(int i);
    void removeLock(int i);
    void showFrames(int count);

    bool bagMode_ = true;
    rt::Value page_ = rt::Value::null();
};
