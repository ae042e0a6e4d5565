/*
 * Runs a one-field report form from loading its skin to handling the server's answer. The
 * constructor only starts the load; onSkin then builds the parts, places them and shows the form,
 * so skin and touch are null until that point. Focus events swap the placeholder in and out of the
 * field, and clicks are resolved to a button by name. A send passes the text to LoginData and
 * comes back through onSendBack, which either closes the form or leaves it open.
 */
#include "game/view/ui/popup/systemFrame/BugBackFrame.h"

#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view CLOSE_BTN = "closeBtn";
constexpr std::string_view SEND_BTN = "sendBtn";
constexpr std::string_view INFO_TXT = "infoTxt";
constexpr int MSG_PLACEHOLDER = 1231;
constexpr int MSG_EMPTY = 1232;
constexpr int MSG_REFUSED = 1233;
constexpr int MSG_SENT = 855;

}  // namespace

std::string BugBackFrame::skinUrl() {
    return Config::ASSET_UI_URL + "bug.skn";
}

BugBackFrame::BugBackFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
    : STR(LanguageConfig::getMsg(MSG_PLACEHOLDER)), parent(host) {
    bg = std::make_shared<rt::Sprite>();
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(skinUrl(), SKIN_CLASS, [this](auto loaded) { onSkin(loaded); });
}

BugBackFrame::~BugBackFrame() {
    // The load callback holds a bare this, so the loader goes first, before the rest of the frame
    // is taken down.
    skinLoad_.reset();
    listenFocus(false);
    if (touch) touch->stop();
}

void BugBackFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    skin = std::move(loaded);
    buildParts();
    align();
    show();
}

void BugBackFrame::buildParts() {
    // The field may be missing from the skin: the focus and placeholder code then does nothing,
    // and send treats the report as empty.
    infoTxt = skin->getChild<rt::TextField>(INFO_TXT);
    if (infoTxt) {
        infoTxt->setType(rt::TextFieldType::Input);
        infoTxt->setMaxChars(MAX_CHARS);
        UiConfig::setDefaultTextFont(*infoTxt);
    }
    skin->setMouseEnabled(false);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &BugBackFrame::onClick));
}

void BugBackFrame::show() {
    auto host = parent.lock();
    // A call before the skin has arrived does nothing; onSkin calls show again once there is
    // something to add.
    if (!host || !skin) return;
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
    isShowing_ = true;
    listenFocus(true);
    showPlaceholder();
}

void BugBackFrame::hide() {
    // The flag makes a second hide a no-op, so the listeners and touch are taken down once per
    // showing.
    if (!skin || !isShowing_) return;
    isShowing_ = false;
    listenFocus(false);
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    if (auto* owner = bg->parent()) owner->removeChild(bg.get());
    touch->stop();
    if (infoTxt) infoTxt->setText("");
}

void BugBackFrame::align() {
    if (skin) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    // Runs even while the skin is absent, since bg exists from the constructor on.
    drawBackdrop();
}

void BugBackFrame::drawBackdrop() {
    StageCover::draw(*bg);
}

void BugBackFrame::listenFocus(bool on) {
    if (!infoTxt) return;
    // Adding and removing both name the same object and method, so the two branches must change
    // together or a handler would outlive the showing.
    const auto in = rt::eventListener(this, &BugBackFrame::onFocusIn);
    const auto out = rt::eventListener(this, &BugBackFrame::onFocusOut);
    if (on) {
        infoTxt->addEventListener(rt::FocusEvent::FOCUS_IN, in);
        infoTxt->addEventListener(rt::FocusEvent::FOCUS_OUT, out);
    } else {
        infoTxt->removeEventListener(rt::FocusEvent::FOCUS_IN, in);
        infoTxt->removeEventListener(rt::FocusEvent::FOCUS_OUT, out);
    }
}

// The placeholder is our own message, so it may be markup; the player's text
// only ever goes in through setText.
void BugBackFrame::showPlaceholder() {
    if (!infoTxt) return;
    infoTxt->setHtmlText(StringUtil::setColor(STR, PLACEHOLDER_COLOR));
    UiConfig::setTextFont(*infoTxt);
    infoTxt->setFilters({});
}

void BugBackFrame::onFocusIn(rt::Event&) {
    // The placeholder is known only by its text being equal to STR. A draft the player left in the
    // field differs from it and therefore survives a new focus.
    if (infoTxt->text() != STR) return;
    infoTxt->setText("");
    infoTxt->setFilters({UiConfig::TXT_SHADOW});
}

void BugBackFrame::onFocusOut(rt::Event&) {
    // Only a field left empty gets the placeholder back; one typed character is enough to keep the
    // text.
    if (infoTxt->length() == 0) showPlaceholder();
}

void BugBackFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // Climbs from the tapped part to the skin, so a tap on a label inside a button finds the
    // button's name. A null target or a part outside both buttons ends the loop with no action.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        if (at->name() == SEND_BTN) return send();
        if (at->name() == CLOSE_BTN) return PopupLayer::hide(FrameClass::of<BugBackFrame>());
    }
}

void BugBackFrame::send() {
    const std::string text = infoTxt ? infoTxt->text() : std::string();
    // The untouched placeholder counts as no text, or it would be sent as the report.
    if (text.empty() || text == STR) {
        Message::show(LanguageConfig::getMsg(MSG_EMPTY));
        return;
    }
    // The backdrop of the busy indicator covers the stage until the answer,
    // so the form takes no second send meanwhile.
    SmallLoading::show(0);
    // The form can be gone before the answer comes, so the callback holds it weakly. Both branches
    // hide the busy indicator, which would otherwise stay over the stage.
    LoginData::sendBugInfo(text, [weak = weak_from_this()](const rt::Value& answer) {
        if (auto self = std::static_pointer_cast<BugBackFrame>(weak.lock())) {
            self->onSendBack(answer);
        } else {
            SmallLoading::hide();
        }
    });
}

void BugBackFrame::onSendBack(const rt::Value& answer) {
    SmallLoading::hide();
    // Only a numeric 0 in the first element means accepted. Text, a missing element or another
    // number takes the refused branch, which leaves the form open.
    if (answer[0].isNumber() && answer[0].toNumber() == 0) {
        Message::show(LanguageConfig::getMsg(MSG_SENT));
        PopupLayer::hide(FrameClass::of<BugBackFrame>());
    } else {
        Message::show(LanguageConfig::getMsg(MSG_REFUSED));
    }
}
