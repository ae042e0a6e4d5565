#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/event/EventName.h"
#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Rectangle.h"

class Touch;
class Touch3d;
// The guide player (kind 14): the tutorials that lead a new player through
// the screens. Each step may dim the screen but for a hole around one
// control, frame it with a highlight, show the guide figure with its bubble
// and OK button, point at it with the hand, pan the map, walk the role,
// open a function, raise hub events and wait for one. While a guide runs a
// click filter lets only the object of one name react to a tap, on the 2D
// screens and in the GPU scene alike; the guide moves on when the player
// taps it, one frame later, after the control has done its own work.
//
// The guide layer `skin` is shared by every guide (the tips manager keeps
// an open tooltip open for a touch inside it). Events scripts raise go
// through the shared allow-list. A step that waits for a hub event that
// never comes ends the guide after WAIT_TIME_OUT_MS rather than leaving the
// screen locked behind the overlay.
class Guide : public BaseTaskEvent {
public:
    static constexpr EventName SHOW_OR_HIDE_SKIN = "guide_show_or_hide_skin";
    static constexpr EventName SHOW_OR_HIDE_SKIN_AND_TOUCH = "guide_show_or_hide_skin_and_touch";
    static constexpr EventName HIDE_HAND = "guide_hide_hand";
    static constexpr std::string_view WORLD_MAP_TP = "world_map_tp";
    static constexpr int PAN_FRAMES = 20;
    static constexpr double WAIT_TIME_OUT_MS = 60000;
    // A teleport is paid with a scroll or with silver.
    static constexpr int FLY_SCROLL = 91001;
    static constexpr int TELEPORT_GOLD = 300;

    static inline std::shared_ptr<rt::Sprite> skin;

    Guide();
    ~Guide() override;

    std::shared_ptr<rt::Sprite> clickMc;
    rt::Rectangle clickRect;
    std::shared_ptr<rt::DisplayObjectContainer> role;
    std::shared_ptr<rt::MovieClip> hand;
    std::shared_ptr<rt::DisplayObject> iconSelected;
    std::shared_ptr<Touch> touch;
    std::shared_ptr<Touch3d> touch3d;
    bool fightStop = false;
    bool istemp = false;
    bool isVirtual = false;

    void show() override;
    void hide() override;

    void handleXmlTrue();
    void next();
    void hideHand(const rt::Value& = {});

    // Whether a teleport of the world map can be paid.
    static bool canPayTeleport();

private:
    void build();
    void afterWait();
    void onStepEvent(const rt::Value&);
    void onWaitTimeOut();
    void place();
    bool drawClick();
    void placeRole();
    bool placeHand();
    void block();
    void panTo(int buildingType, bool own);
    void walk(int spot);
    void onClick(const rt::Value& target);
    void onNextFrame(const rt::Value&);
    void onShowOrHideSkin(const rt::Value& show);
    void onShowOrHideSkinAndTouch(const rt::Value& show);
    void removeSelected();
    void stopWaiting();

    std::string waitEvent_;
    std::optional<uint64_t> waitTimer_;
    std::optional<uint64_t> placeTimer_;
    bool nextPending_ = false;
};
