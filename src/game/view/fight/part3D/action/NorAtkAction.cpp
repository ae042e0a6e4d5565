/*
 * Strikes the first sufferer with buffs, then lets BaseAction::play() end the move a frame later.
 */
#include "game/view/fight/part3D/action/NorAtkAction.h"

#include "game/view/fight/part3D/action/StyleHits.h"

void NorAtkAction::play() {
    if (styleReportVo && !styleReportVo->byAttList.empty()) {
        StyleHits::strike(styleReportVo->byAttList.front(), true);
    }
    BaseAction::play();
}
