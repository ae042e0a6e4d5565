#pragma once

#include <optional>
#include <string_view>

#include "runtime/codec/XmlNode.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Point.h"

// Where a guide step's click area, hand and figure go: a button of the main
// bar, a good in the bag, a button of the item tooltip, the go-home button,
// or a place given by numbers and stage anchors. Points are in the guide
// layer's coordinates (the UI root's design pixels).
//
//     auto at = GuideLocator::getXY(click);          // nothing: the guide ends
//     int right = GuideLocator::gToInt("w");         // the stage's right edge
//
// Controls are found on screen by their instance names, the names the guide
// scripts use, so a locator works on whatever screen shows them.
class GuideLocator {
public:
    static constexpr int GOODS_PAGE = 16;

    // The bag locator's outcome beyond its point: the click filter it set
    // and whether the good lies in the bag's temporary area.
    struct Found {
        rt::Point point;
        bool istemp = false;
    };

    // The main-bar button `name`'s point, as the main bar gives it: its slot
    // in the open fan plus 5 px, less half its size for a click area, so
    // the area starts at the button's top-left; nothing when the bar has no
    // such button in its layout.
    static std::optional<rt::Point> getBtnXY(std::string_view name, bool isHand);
    // The point of any other locator of the element; a bag locator also sets
    // both click filters to the good's icon and reports its temporary mark.
    static std::optional<Found> getXY(const rt::XmlNode& element);
    // An anchor: "w2", "h2", "w" and "h" (the first of each, in that order)
    // become the stage's half width, half height, width and height; the
    // result is read as a whole number, 0 when it is none.
    static int gToInt(std::string_view text);

    // The root the on-screen controls are searched under; the UI root when
    // unset.
    static inline rt::DisplayObjectContainer* searchRoot = nullptr;
    // The space the points are given in; the task-event layer when unset.
    static const rt::DisplayObject* space();
    // The visible object of that instance name under the search root.
    static rt::DisplayObject* findPart(std::string_view name);

private:
    static std::optional<Found> findGoods(std::string_view ids, int kind);
    static std::optional<rt::Point> topLeft(std::string_view name);
};
