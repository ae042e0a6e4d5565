/*
 * Builds a square portrait for a list row and returns it whether or not the row has a holder for
 * it.
 */
#include "game/view/ui/base/TilePortrait.h"

#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

std::shared_ptr<IconBitmap> tilePortrait(rt::DisplayObjectContainer& row, std::string_view part, int box) {
    auto portrait = std::make_shared<IconBitmap>(box, box);
    // Integer division keeps the position on whole pixels: a box of 75 gives 37.
    portrait->setX(box / 2);
    portrait->setY(box / 2);
    if (auto holder = row.getChild<rt::DisplayObjectContainer>(part)) holder->addChild(portrait);
    return portrait;
}
