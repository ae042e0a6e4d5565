/*
 * Builds the tip of one fate and keeps it on the stage. show draws, listens for the tips manager's
 * hide event and then places the panel; onHide undoes the listening and empties the tip.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/RelationTips.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/util/StringUtil.h"
#include "game/data/table/partner/MateRelationTableVO.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

RelationTips::~RelationTips() {
    // Covers a tip destroyed while it is still shown, when onHide has not yet removed the
    // listener.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RelationTips::onHide));
}

void RelationTips::show(const MateRelationTableVO& vo, int x, int y) {
    draw(vo);
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RelationTips::onHide));
    // shared_from_this needs a shared_ptr owner, so the tip cannot live on the stack.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
    // Kept whole on the stage: moved up and left when it would run over.
    setX(std::max(0, std::min(x, StageManager::width - panelW)));
    // The size comes from draw, which must run first. With a stage height of 600 and a panel of
    // 200, y 500 becomes 400; a panel taller than the stage starts at 0.
    setY(std::max(0, std::min(y, StageManager::height - panelH)));
}

void RelationTips::draw(const MateRelationTableVO& vo) {
    beginRows();
    rt::TextField* title = addTxtRow("<P ALIGN=\"LEFT\"><FONT COLOR=\"#FFC600\" SIZE=\"24\">" +
                                     StringUtil::escapeHtml(vo.relationName) + "</FONT></P>");
    addLineRow();
    addWrapTxtRow("<TEXTFORMAT LEADING=\"10\"><P ALIGN=\"LEFT\"><FONT COLOR=\"#FFFFFF\" SIZE=\"20\">" +
                      StringUtil::escapeHtml(vo.txt) + "</FONT></P></TEXTFORMAT>",
                  WRAP_WIDTH);
    finishRows();
    // Centred last, once the rows have settled the width: panel 300 and text 120 give x 90.
    if (title) title->setX((panelW - static_cast<int>(title->textWidth())) / 2);
}

void RelationTips::onHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RelationTips::onHide));
    removeChildren();
}
