/*
 * Feeds the bar the player's vitality and cap, ignoring the flag.
 */
#include "game/view/ui/fixed/headFrame/VitBar.h"

#include "game/data/player/PlayerData.h"

void VitBar::update(bool) {
    setValue(PlayerData::vit(), PlayerData::maxVit());
}
