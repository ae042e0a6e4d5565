#pragma once

#include <memory>

#include "game/data/table/tableVO/LinkTableVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"

// Where the goto button of an achievement row leads: a row of "link_table"
// names a screen by main type and sub type, getClassByType turns it into the
// screen's class and showTargetFrame tests the screen's gate (an open
// function, guild membership, or both) and opens it on the row's page, tab or
// instance. A closed gate only toasts what the player must do first, so the
// achievement window stays open behind the toast.
//
// Not a frame itself: two static operations, called by the achievement
// window. Which screen a row names is the link table of ScreenRoute; the
// gates, the server's consent to a quiz and the lottery's reply are kept
// here.
class LinkTargetFrame {
public:
    static constexpr int GUILD_FUN = 11000;
    static constexpr int SMITHY_FUN_BASE = 20200;
    static constexpr int HOUSE_FUN = 21201;
    static constexpr int WORLD_MAP_FUN = 30101;
    static constexpr int MSG_NO_GUILD = 568;
    static constexpr int MSG_IN_GUILD = 569;

    static std::shared_ptr<FrameClass> getClassByType(const LinkTableVO& row);
    // row may be null: the instance window then opens without a page, the bag
    // on its own panel, and the smithy not at all.
    static void showTargetFrame(const std::shared_ptr<FrameClass>& cls,
                                const std::shared_ptr<LinkTableVO>& row);

private:
    static bool guildGate();
    static bool guildListGate();
    static bool funGate(int funId);
    static void open(const ScreenRoute::Route& route);
    static void openInstance(const LinkTableVO* row);
    static void openSmithy(const ScreenRoute::Route& route, const LinkTableVO* row);
    static void openAnswer();
    static void openWorldMap(const ScreenRoute::Route& route);
};
