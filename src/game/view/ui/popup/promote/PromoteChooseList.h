#pragma once

#include <memory>
#include <string>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The ways of the goal chosen in the get-stronger guide, each with a go
// button. It follows the goal list through the hub ("promoteNameList_updata_
// choose") and always starts at the first way of the goal last chosen.
//
// A way is gated by a function of the player's open set, a level of one of
// his home buildings, or the travelling merchant's presence; a few have no
// gate. A go button looks greyed while its gate is closed (way 14's never
// does), but every button takes taps: an open way hides the guide and opens
// its screen, a closed one leaves the guide up and tells in a toast what
// opens it.
//
// Owned by the guide popup through a shared_ptr; it holds its recogniser.
class PromoteChooseList : public TouchList {
public:
    explicit PromoteChooseList(const std::shared_ptr<rt::DisplayObjectContainer>& part);
    ~PromoteChooseList() override;

    void show();
    void hide();
    // Shows the ways of a goal record from the first.
    void updateFrame(const rt::Value& goal);
    void checkBusiness();

    // Whether the way's gate lets the player through now.
    static bool isGateOpen(int wayId);
    // Whether its go button is drawn greyed.
    static bool looksClosed(int wayId);
    // The toast of a closed gate: the task that opens it.
    static std::string closedGateText(int wayId);
    // The go button's whole answer for that way.
    void goTo(int wayId);

private:
    static void openTarget(int wayId);
    void onChoose(const rt::Value& goal);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<Touch> touch_;
};
