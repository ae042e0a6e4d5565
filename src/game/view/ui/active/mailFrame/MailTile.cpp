/*
 * Draws one letter into a list row: update picks the row's frame and writes title and sender as
 * markup, and clear drops letter and row. The open letter's id lives in the shared selectId, which
 * update reads, so a change of it shows once the rows are updated again.
 */
#include "game/view/ui/active/mailFrame/MailTile.h"

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void MailTile::update(const rt::Value& item) {
    vo_ = item.native<MailVO>();
    if (!row_ || !vo_) return clear();
    showRow();
    // Unread wins over open: a letter with isLook false gets frame 1 even when its id equals
    // selectId.
    row_->gotoAndStop(!vo_->isLook ? 1 : vo_->id == selectId ? 2 : 3);
    const std::string sender =
        vo_->uid == 0 ? LanguageConfig::getMsg(MSG_SYSTEM) : StringUtil::escapeHtml(vo_->roleName);
    const std::string title =
        "<FONT SIZE=\"22\" COLOR=\"#FFC600\">" + StringUtil::escapeHtml(vo_->title) + "</FONT>";
    const std::string from = "<FONT SIZE=\"20\" COLOR=\"#FFFFFF\">" + LanguageConfig::getMsg(MSG_SENDER) +
                             ":" + sender + "</FONT>";
    if (auto txt = row_->getChild<rt::TextField>("txt")) {
        txt->setHtmlText(title + "<BR>" + StringUtil::setColor(from, "#FFFFFF"));
        UiConfig::setTextFont(*txt);
    }
}

void MailTile::clear() {
    vo_.reset();
    removeRow();
}

void MailTile::selectTile() {
    if (vo_) selectId = vo_->id;
}
