#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/IChildFrame.h"

// Where a tap leads: the ids that callers hold (building types, link target
// types of achievements, ways of the get-stronger guide, defeat advice rows,
// task-event screen codes, the kinds of items used from the bag) each name one screen class here and the
// host that opens it, and open opens it by class. A caller that holds a class and no id asks ofClass for
// the class's host.
//
// Only "which screen" lives here. What a caller checks before it opens (an
// open function, guild membership, the player's own region, the guild war)
// and what it waits for (a server's consent or table) stays with the caller,
// keyed off the id or the route's class:
//
//     const ScreenRoute::Route route = ScreenRoute::ofDeadAdvice(id);
//     if (route) ScreenRoute::open(route);
//
// An id without a screen has no route (false), and opening it does nothing.
class ScreenRoute {
public:
    enum class Host {
        // A full-screen frame: "ui_active_open" with the class.
        FRAME,
        // A popup: show of the popup layer.
        POPUP,
        // The player's building popup of type page.
        BUILDING_POPUP,
        // The world map: layer 6 and the map the UI root holds.
        WORLD_MAP,
    };

    struct Route {
        std::shared_ptr<FrameClass> cls;
        Host host = Host::FRAME;
        // The tab a frame turns to once open: the smithy's tab button, the
        // bag's panel ("attr", "role", "realm"); empty for none.
        std::string_view tab;
        // The building popup's type.
        int page = 0;

        explicit operator bool() const { return cls != nullptr; }
    };

    // The type of a building record on the map.
    static Route ofBuilding(int type);
    // A row of "link_table" by main type and sub type.
    static Route ofLink(int mainType, int subType);
    // A way of the get-stronger guide.
    static Route ofGuideWay(int wayId);
    // A defeat advice row's id.
    static Route ofDeadAdvice(int id);
    // The screen code of a task event's open action.
    static Route ofTaskEvent(int code);
    // An item's kind by main type and minor type, for the items whose use
    // opens a screen.
    static Route ofItem(int mainType, int minorType);
    // A class on its own, without tab or page: its host as the tables name
    // it, the frame host for a class no table names; for callers that hold
    // a class and no id.
    static Route ofClass(const std::shared_ptr<FrameClass>& cls);

    // Opens the route in its host and answers the frame or popup it opened
    // (null for the building popups, the world map and an empty route).
    // own: whether a building popup is of the player's own home.
    static std::shared_ptr<IChildFrame> open(const Route& route, bool own = true);
};
