#pragma once

#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LinkTableVO.h"
#include "game/view/ui/active/FrameClass.h"

// Where the goto button of an achievement row leads: a row of "link_table"
// names a screen by main type and sub type, getClassByType turns it into the
// screen's class and showTargetFrame tests the screen's gate (an open
// function, guild membership, or both) and opens it on the row's page, tab or
// instance. A closed gate only toasts what the player must do first, so the
// achievement window stays open behind the toast.
//
// Not a frame itself: two static operations, called by the achievement
// window. Screens the game does not draw yet are named stand-in classes, so
// an opening of one is logged once and closes again.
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

    // The class of a screen of a later part of the game: a frame that logs
    // its name once and closes itself. One class per name.
    // stand-in: subsystems 14 to 19 (the feature screens)
    static const std::shared_ptr<FrameClass>& standIn(std::string_view name);

private:
    static bool guildGate();
    static bool guildListGate();
    static bool funGate(int funId);
    static void open(const std::shared_ptr<FrameClass>& cls);
    static void openInstance(const LinkTableVO* row);
    static void openSmithy(const LinkTableVO* row);
    static void openBag(const LinkTableVO* row);
    static void openAnswer();
    static void openWorldMap();
};
