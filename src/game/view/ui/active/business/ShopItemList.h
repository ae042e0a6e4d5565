#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/table/SellerTable.h"
#include "game/data/vo/SellerVO.h"
#include "runtime/value/Value.h"

class BusinessIcon;
class Touch;

// The shop's goods grid: swipe pages of twelve of the goods on sale in one
// tab, the best quality first. A tap on a cell marks it and asks the panel
// to show it; a stock answer changes a cell's count.
class ShopItemList : public TouchList {
public:
    static constexpr EventName SHOP_ATTR = "business_attr_show";
    static constexpr EventName SHOP_ATTR_UPDATE = "business_attr_update";
    static constexpr EventName SHOP_ATTR_UPDATE_NUM = "business_attr_update_num";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr int MATE_EQUIP_TAB = 14;
    static constexpr int RARE_TAB = 21;

    explicit ShopItemList(std::shared_ptr<rt::DisplayObjectContainer> listSkin);
    ~ShopItemList() override;

    void show();
    void hide();
    void updateFrame(int tab);
    static SellerTable::Rows* getItemDataByTpye(int tab);
    // Keeps the goods the tab's table describes (and, below the rare tab,
    // that the player's level reaches), quality first.
    static std::vector<std::shared_ptr<SellerVO>> chooseData(std::vector<std::shared_ptr<SellerVO>> goods,
                                                             int tab);
    void setCurClickObj(int tileId = -1, int iconId = -1, bool isClick = false);
    void clearSelect();
    void updataItemNum(const rt::Value& answer);

    BusinessIcon* currentSelectBusinessIcon = nullptr;
    int tab() const { return tab_; }
    size_t goodsCount() const { return count_; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void selectAgain();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> select_;
    int curTile_ = -1;
    int curIcon_ = -1;
    bool clicked_ = false;
    int tab_ = 0;
    size_t count_ = 0;
};
