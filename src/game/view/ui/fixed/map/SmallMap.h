#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/fixed/map/BaseMap.h"

class BigMap;
class PopupSkinLoad;

// The small map in the top-right corner: the picture of the region the
// player stands in, the player, the place's name and the region's
// coordinates; in the guild station and on the battlefield the half of the
// guild map that holds the view centre. Any tap opens the big map. Hidden
// (and without subscriptions) in the world boss scene.
class SmallMap : public BaseMap {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.SmallMap";
    static constexpr EventName CLICK_DISABLE = "big_map_click_disable";

    explicit SmallMap(rt::DisplayObjectContainer& parent);
    ~SmallMap() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align();
    void onRegChange(const rt::Value& = rt::Value()) override;

    const std::shared_ptr<BigMap>& bigMap() const { return bigMap_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value&);
    void onClickDisable(const rt::Value& b);
    void onCenterChange(const rt::Value& = rt::Value());
    void stationRefresh();
    void onRecordUpdate(const rt::Value&);
    void setText(std::string_view part, const std::string& text);
    void makeBigMap();

    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<BigMap> bigMap_;
    std::shared_ptr<rt::Bitmap> reg_;
    std::shared_ptr<RegVO> watched_;
    int serverId_ = 0;
    int uid_ = 0;
    bool extraListening_ = false;
};
