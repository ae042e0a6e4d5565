#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/view/ui/fixed/map/BaseMap.h"
#include "runtime/display/DisplayFwd.h"

// The big map: a full-screen overlay of the same place at a larger scale,
// with the player at the view centre facing its way and the rest of its
// walking path. A tap walks the role to the tapped point; the world button
// opens the world map once that function is open. It stays open when the
// heads-up display stops, and only its close button closes it.
class BigMap : public BaseMap {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.smallMap.MapMc";
    static constexpr uint32_t PATH_COLOR = 0xDE4A01;
    static constexpr int WORLD_MAP_FUN = 30101;

    explicit BigMap(rt::DisplayObjectContainer& parent);
    ~BigMap() override;

    void show() override;
    void hide() override;
    void align();
    void onMyMove(const rt::Value& = rt::Value()) override;
    void onRegChange(const rt::Value& = rt::Value()) override;
    void startOrStop(bool b);
    void refreshBigMap();

    bool isShow = false;
    const std::shared_ptr<rt::DisplayObject>& regPicture() const { return reg_; }

private:
    void onClick(const rt::Value& target);
    void worldBtnCheck(const rt::Value& = rt::Value());
    void onCenterChange(const rt::Value& = rt::Value());
    void stationRefresh();
    void setStages(int mapKey, const std::function<int(int type)>& frameOf);
    void setPicture(std::shared_ptr<rt::DisplayObject> picture);
    void setName(const std::string& text);

    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<rt::DisplayObject> reg_;
    std::shared_ptr<rt::DisplayObject> stationLeft_, stationRight_;
    bool listening_ = false;
};
