#include "game/view/ui/active/mailFrame/MailTile.h"

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void MailTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    row_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    if (!row_) return;
    // A tap lands on the row itself, whose name tells its index.
    row_->setMouseChildren(false);
    row_->stop();
}

void MailTile::update(const rt::Value& item) {
    letter_ = item.native<MailVO>();
    if (!row_ || !letter_) return clear();
    if (parent && !row_->parent()) parent->addChild(row_);
    row_->gotoAndStop(!letter_->isLook ? 1 : letter_->id == selectId ? 2 : 3);
    const std::string sender =
        letter_->uid == 0 ? LanguageConfig::getMsg(MSG_SYSTEM) : StringUtil::escapeHtml(letter_->roleName);
    const std::string title =
        "<FONT SIZE=\"22\" COLOR=\"#FFC600\">" + StringUtil::escapeHtml(letter_->title) + "</FONT>";
    const std::string from = "<FONT SIZE=\"20\" COLOR=\"#FFFFFF\">" + LanguageConfig::getMsg(MSG_SENDER) +
                             ":" + sender + "</FONT>";
    if (auto txt = row_->getChild<rt::TextField>("txt")) {
        txt->setHtmlText(title + "<BR>" + StringUtil::setColor(from, "#FFFFFF"));
        UiConfig::setTextFont(*txt);
    }
}

void MailTile::clear() {
    letter_.reset();
    if (row_ && row_->parent()) row_->parent()->removeChild(row_.get());
}

rt::Value MailTile::data() const {
    return letter_ ? rt::Value(letter_) : rt::Value::null();
}

void MailTile::selectTile() {
    if (letter_) selectId = letter_->id;
}
