#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/gpu/Sprite3D.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Listener.h"

class BuildPopup;
class Map;
class PopupSkinLoad;
class Touch;

// The world map screen (layer 6): the regions of the world as a draggable
// ring of 256 x 256 squares around the player's region, each with its
// owner's emblem building, level and name. A tap on a building opens the
// region's popup with its travel button; the butterfly button travels home
// to the central region, the flag button re-centres. The squares are GPU
// sprites in the game root's middle layer, their names in a 2D container
// over them; both move together.
//
// Made once by the UI root; whoever opens layer 6 calls show(), which loads
// the pictures and draws. The ring asks the region cache for the 6 x 6
// neighbourhood of its centre region after every shift and redraws when
// regions arrive.
class WorldMapFrame : public rt::Sprite, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.active.ui.WorldMc";
    static constexpr EventName SHOW_POPUP = "worldMapShowPopup";
    static constexpr int MOVE_TAP = 10;

    // The next show is the guided one of a task event.
    static inline bool isGuide = false;
    // The guided travel failed for lack of money: the popup behaves as
    // outside the guide.
    static inline bool isBad = false;

    WorldMapFrame();
    ~WorldMapFrame() override;

    int32_t needXnum = 0;
    int32_t needYnum = 0;
    int32_t startRegX = 0;
    int32_t startRegY = 0;
    int32_t currRegX = 0;
    int32_t currRegY = 0;
    std::shared_ptr<Sprite3D> mapSp3D;
    std::shared_ptr<rt::Sprite> mapSp2D;
    std::vector<std::shared_ptr<Map>> maps;
    std::shared_ptr<BuildPopup> popup;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

    void show() override;
    void hide() override;
    void align() override;
    bool isShowing() const { return showing_; }

    size_t slotOf(int32_t regX, int32_t regY) const;
    const std::shared_ptr<Map>& mapAt(int32_t regX, int32_t regY) const { return maps[slotOf(regX, regY)]; }
    void centre(int32_t regX, int32_t regY);
    // Moves both containers to (x, y) and shifts the ring by at most one
    // column and one row.
    void moveTo(double x, double y);
    // A tap on the stage at (sx, sy): the building of the square under it.
    void tapAt(double sx, double sy);
    void closeScreen();
    void goHome();

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onLoaded(const rt::Value&);
    void redrawAll(const rt::Value& = rt::Value::null());
    void drawColumn(int32_t regX);
    void drawRow(int32_t regY);
    void askRegions();
    void onShowPopup(const rt::Value& payload);
    void onHide(const rt::Value&);
    void onClick(const rt::Value& target);
    void onStageBegin(const rt::Value& payload);
    void onStageMove(const rt::Value& payload);
    void onStageEnd(const rt::Value& payload);
    void leaveWarThen(void (WorldMapFrame::*then)());

    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
    bool pendingShow_ = false;
    bool pressed_ = false;
    double downX_ = 0;
    double downY_ = 0;
    double offsetX_ = 0;
    double offsetY_ = 0;
    bool dragged_ = false;
    rt::Callback onLoaded_;
    rt::Callback onRegions_;
    rt::Callback onShowPopup_;
    rt::Callback onHide_;
    rt::Callback onStageBegin_;
    rt::Callback onStageMove_;
    rt::Callback onStageEnd_;
};
