#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class LeagueShopIcon;
class Touch;

// The guild shop's goods pager: the goods on show in pages of fifteen, in
// the order of the shop's map. A tap on goods highlights them and asks the
// window to show them in its details panel; a drag turns the page.
class LeagueShopItemList : public TouchList {
public:
    static constexpr EventName LEAGUE_SHOP_ATTR = "league_shop_attr_show";
    static constexpr EventName LEAGUE_SHOP_ATTR_UPDATE = "league_shop_attr_update";
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit LeagueShopItemList(std::shared_ptr<rt::DisplayObjectContainer> listSkin);
    ~LeagueShopItemList() override;

    void show();
    void hide();
    void clearSelect();
    void updateFrame();
    int pageCount() const { return static_cast<int>(touchListData.size()); }

    LeagueShopIcon* currentSelectIcon = nullptr;

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> select_;
};
