/*
 * Runs one shared dialog that asks the player to accept or refuse a duel before a countdown ends.
 * The static show makes the dialog once, fills it, puts it on the tips layer and centres it; fill
 * also starts the tick listener and the recogniser, and hide stops both. Each round ends in an
 * accepted answer, a refusal or a countdown that runs out, and all three go through hide before
 * they tell PvpRoleData.
 */
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// The busy flags under which a duel cannot be accepted.
constexpr int FLAG_AT_DICE = 1;
constexpr int FLAG_BUSY = 3;
// The countdown's place in the frame: the top right corner of the text area.
constexpr double TIME_X = 372;
constexpr double TIME_Y = 18;

}  // namespace

PvpAgreeFrame::PvpAgreeFrame() {
    warnMc_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.WarnMc");
    if (warnMc_) {
        // Measured before the countdown clip is added, so that clip cannot widen the size that
        // layOut and align centre by.
        frameW_ = warnMc_->width();
        frameH_ = warnMc_->height();
        if (auto box = warnMc_->getChildByName("notPromptBtn")) box->setVisible(false);
        auto time =
            rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.tips.PvpTimeMc");
        if (time) {
            time->setName("timeMc");
            time->setX(TIME_X);
            time->setY(TIME_Y);
            timeTxt_ = time->getChild<rt::TextField>("txt");
            warnMc_->addChild(time);
        }
        // A tap on the frame art then names warnMc_ itself, which onClick ignores. The text and
        // the buttons are children of this object instead, so the buttons can still be tapped.
        warnMc_->setMouseChildren(false);
        addChild(warnMc_);
    }
    txt_ = NormalWarn::makeTxt();
    addChild(txt_);
    trueBtn_ = NormalWarn::makeButton("asset.ui.TrueBtn", "trueBtn");
    falseBtn_ = NormalWarn::makeButton("asset.ui.FalseBtn", "falseBtn");
    if (trueBtn_) addChild(trueBtn_);
    if (falseBtn_) addChild(falseBtn_);
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PvpAgreeFrame::onClick));
}

PvpAgreeFrame::~PvpAgreeFrame() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PvpAgreeFrame::onTick));
}

void PvpAgreeFrame::show(std::string_view name, int camp, int left) {
    if (!instance_) instance_ = std::make_shared<PvpAgreeFrame>();
    showing_ = true;
    instance_->fill(name, camp, left);
    TipsManager::showPvp(instance_);
    instance_->align();
}

void PvpAgreeFrame::hide() {
    if (!instance_) return;
    showing_ = false;
    instance_->touch_->stop();
    // The listener must be built from the same object and method as in fill, or it would not match
    // the one to remove.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(instance_.get(), &PvpAgreeFrame::onTick));
    // The tips layer is cleared only if it still holds this dialog, so another one put there since
    // is left up.
    if (TipsManager::currentPvp() == instance_) TipsManager::hidePvp();
}

void PvpAgreeFrame::reset() {
    hide();
    if (instance_ && instance_->parent()) instance_->parent()->removeChild(instance_.get());
    instance_.reset();
    showing_ = false;
}

std::string PvpAgreeFrame::countdownText() const {
    return timeTxt_ ? timeTxt_->text() : std::string();
}

void PvpAgreeFrame::fill(std::string_view name, int camp, int left) {
    // The name is another player's text: escaped before it joins the markup.
    std::string who = StringUtil::escapeHtml(name);
    const std::string colour = ChatData::getCampColor(camp);
    if (!colour.empty()) who = StringUtil::setColor(who, colour);
    const std::string question =
        StringUtil::setColor(LanguageConfig::getMsg(QUESTION_MSG), UiConfig::NORMAL_COLOR);
    txt_->setWidth(UiConfig::WARN_TXT_WIDTH);
    txt_->setHtmlText("<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"LEFT\"><FONT SIZE=\"" +
                      std::to_string(UiConfig::NORMALWARN_FONT_SIZE) + "\" LETTERSPACING=\"2\">" + who +
                      question + "</FONT></P></TEXTFORMAT>");
    UiConfig::setTextFont(*txt_);
    // Must follow the text and its font, because the layout is worked out from the measured text
    // height.
    layOut();

    sec_ = left;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PvpAgreeFrame::onTick));
    onTick(true);
    touch_->start();
}

void PvpAgreeFrame::layOut() {
    const double textHeight = txt_->textHeight();
    txt_->setHeight(textHeight + 22);
    txt_->setX((static_cast<int>(frameW_) - UiConfig::WARN_TXT_WIDTH) >> 1);
    // Centres the text in its area: with an area 100 high and a text 40 high, it starts 50 - 20 =
    // 30 below the area's top.
    txt_->setY(UiConfig::WARN_TXT_Y + NormalWarn::TXT_AREA_HEIGHT / 2 - textHeight / 2);
    if (trueBtn_) {
        trueBtn_->setX(NormalWarn::BTN_INSET);
        trueBtn_->setY(UiConfig::WARN_BTN_Y);
    }
    if (falseBtn_) {
        // Mirrors the accept button's inset on the right: a frame 400 wide, an inset of 30 and a
        // button 90 wide give 280.
        falseBtn_->setX(static_cast<int>(frameW_) - NormalWarn::BTN_INSET -
                        static_cast<int>(falseBtn_->width()));
        falseBtn_->setY(UiConfig::WARN_BTN_Y);
    }
}

void PvpAgreeFrame::align() {
    const int width = StageManager::width;
    const int height = StageManager::height;
    // Whole pixels only: a stage 960 wide and a frame 401.6 wide give 480 - 200 = 280.
    const double x = (width >> 1) - (static_cast<int>(frameW_) >> 1);
    const double y = (height >> 1) - (static_cast<int>(frameH_) >> 1);
    setX(x);
    setY(y);
    // A clear backdrop over the whole stage: taps beside the dialog do nothing.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    // Drawn in the dialog's own coordinates, where (-x, -y) is the stage's top left corner. It
    // depends on the position just set, so each align has to draw it again.
    graphics().drawRect(-x, -y, width + 2, height + 2);
    graphics().endFill();
}

void PvpAgreeFrame::onTick(const rt::Value&) {
    if (sec_ <= 0) {
        // Nobody answered: the invitation is withdrawn for the player.
        sec_ = 0;
        // hide also removes the tick listener, so the countdown ends here; the rest of this call
        // still writes 0 to the clock.
        hide();
        PvpRoleData::delPvp();
    }
    if (timeTxt_) {
        timeTxt_->setText(std::to_string(sec_) + LanguageConfig::getMsg(SECONDS_MSG));
        UiConfig::setTextFont(*timeTxt_);
    }
    // Lowered after it is drawn. With left = 3, fill draws 3 at once, the next two ticks draw 2
    // and 1, and the third finds 0 and withdraws the invitation.
    --sec_;
}

void PvpAgreeFrame::onClick(const rt::Value& target) {
    auto tapped = target.native<rt::DisplayObject>();
    // A button whose skin is missing is null as well, so without this check a null target would
    // equal it and count as an answer.
    if (!tapped) return;
    if (tapped == trueBtn_) {
        accept();
    } else if (tapped == falseBtn_) {
        refuse();
    }
}

void PvpAgreeFrame::accept() {
    // Both refusals return before hide, so the dialog stays up with its countdown running and the
    // player can try again while time is left.
    if (PlayerData::flag() == FLAG_AT_DICE) {
        Message::show(LanguageConfig::getMsg(AT_DICE_MSG));
        return;
    }
    if (PlayerData::flag() == FLAG_BUSY) {
        Message::show(LanguageConfig::getMsg(BUSY_MSG));
        return;
    }
    hide();
    PvpRoleData::answer(1);
}

void PvpAgreeFrame::refuse() {
    // Unlike accept, this looks at no busy flag: a player can refuse at any moment.
    hide();
    PvpRoleData::answer(0);
    // A refused invitation is over: forgotten, so that a rebuilt heads-up
    // display does not raise its notice again.
    PvpRoleData::clear();
}
