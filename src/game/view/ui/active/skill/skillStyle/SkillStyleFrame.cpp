/*
 * Joins a list of skills, a list of the chosen skill's styles and a description panel, and carries
 * out the raises started from that panel. Choices come up from the two lists as events and are
 * kept as a skill and a style index, where -1 means that the skill itself is described. Those two
 * values decide which description a redraw shows and what a raise applies to. A main raise passes
 * through a refusal test, the practice queue and perhaps a paid clearing before raiseMain sends
 * it, while a style raise goes straight from its test to the model.
 */
#include "game/view/ui/active/skill/skillStyle/SkillStyleFrame.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/NumToString.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/data/vo/SkillQueueVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/skillStyle/SkillMainListFrame.h"
#include "game/view/ui/active/skill/skillStyle/SkillStyleListFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"

namespace {

// Frame numbers of explainMc_. Each description goes to its frame first and fills the fields
// afterwards.
enum ExplainFrame { SKILL = 1, STYLE = 2, NOTHING = 3 };
constexpr int MSG_LAYER = 693, MSG_COST = 883, MSG_MP = 385, MSG_PRACTICE = 884, MSG_NOT_LEARNT = 885,
              MSG_NEED = 886, MSG_TRAIN_TO = 887, MSG_CLEAR = 889, MSG_CLEAR_ASK = 890, MSG_LEVEL = 99999;

std::string numeral(int n) {
    return NumToString::oneSmall(n);
}

// Does nothing when the container or the button is missing, so callers can pass the result of
// gotoFrame unchecked.
void grey(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name, bool disabled) {
    if (auto btn = in ? in->getChild<TouchBtn>(name) : nullptr) btn->setDisable(disabled);
}

}  // namespace

// The outer container is held weakly, so this panel does not keep it alive. show gives up once it
// is gone.
SkillStyleFrame::SkillStyleFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                                 const std::shared_ptr<rt::DisplayObjectContainer>& frameSkin)
    : skin_(skin), frameSkin_(frameSkin) {
    init();
}

// Only the description's touch is stopped here, because each list stops its own touch in its
// destructor.
SkillStyleFrame::~SkillStyleFrame() {
    if (explainTouch_) explainTouch_->stop();
}

int SkillStyleFrame::clearPrice(double remaining) {
    // The divisor is an int but remaining is a double, so the fraction survives and a part counts
    // as a whole: 300 seconds cost 1, 301 cost 2 and 600 cost 2.
    return static_cast<int>(std::ceil(remaining / CLEAR_SECONDS_PER_RMB));
}

void SkillStyleFrame::init() {
    if (!skin_) return;
    // Remembers the panel's depth among its siblings, because hide detaches the skin and show has
    // to put it back in the same place.
    if (auto frame = frameSkin_.lock()) index_ = frame->getChildIndex(skin_.get());
    skillList_ = std::make_shared<SkillMainListFrame>();
    skillList_->init(skin_->getChild<rt::DisplayObjectContainer>("styleMc"), skin_);
    skillList_->addEventListener(SkillMainListFrame::SELECTED_CHANGE,
                                 rt::listener(this, &SkillStyleFrame::onSkillSelected));
    // This event follows the main list's own redraw, so the description is refreshed after the
    // icons.
    skillList_->addEventListener(SkillMainListFrame::UPDATE, rt::listener(this, &SkillStyleFrame::onRedraw));
    styleList_ = std::make_shared<SkillStyleListFrame>();
    styleList_->init(skin_->getChild<rt::DisplayObjectContainer>("styleListMc"), skin_);
    styleList_->addEventListener(SkillStyleListFrame::SELECTED_CHANGE,
                                 rt::listener(this, &SkillStyleFrame::onStyleSelected));
    explainMc_ = skin_->getChild<rt::MovieClip>("explainMc");
    if (explainMc_) {
        explainMc_->gotoAndStop(NOTHING);
        explainTouch_ = std::make_shared<Touch>(explainMc_);
        explainTouch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillStyleFrame::onClick));
    }
}

void SkillStyleFrame::show() {
    auto frame = frameSkin_.lock();
    if (!skin_ || !frame) return;
    EventManager::addEventListener(LEARN_UPDATE, rt::listener(this, &SkillStyleFrame::onRedraw));
    if (!skin_->parent()) {
        // The container may have fewer children by now. With a remembered depth of 3 and two
        // children left, the skin is added at 2, on top; an index of -1 also ends on top.
        const int at = index_ >= 0 && index_ <= frame->numChildren() ? index_ : frame->numChildren();
        frame->addChildAt(skin_, at);
    }
    skillList_->show();
    styleList_->show();
    if (explainTouch_) explainTouch_->start();
    // A choice kept from the last opening leaves its description in place; only a panel without a
    // choice goes to the empty frame.
    if (!currentSelectData_ && explainMc_) explainMc_->gotoAndStop(NOTHING);
}

void SkillStyleFrame::hide() {
    // The selected skill and style are left untouched, so the next show returns to them.
    EventManager::removeEventListener(LEARN_UPDATE, rt::listener(this, &SkillStyleFrame::onRedraw));
    SkillText::detach(skin_);
    if (skillList_) skillList_->hide();
    if (styleList_) styleList_->hide();
    if (explainTouch_) explainTouch_->stop();
}

void SkillStyleFrame::onSkillSelected(const rt::Value& skill) {
    currentSelectData_ = skill.native<SkillVO>();
    // Another skill starts without a chosen style. Resetting the index first makes later redraws
    // show the skill's description and not a style's.
    currentSelectStyle_ = -1;
    if (currentSelectData_) {
        showMainExplain();
        styleList_->update(currentSelectData_);
    } else {
        // A null comes from the start of a drag in the main list, and clearing takes the old
        // skill's style tiles off the panel.
        styleList_->clear();
    }
}

void SkillStyleFrame::onStyleSelected(const rt::Value& index) {
    currentSelectStyle_ = index.toInt();
    showStyleExplain();
}

// Serves both the learn-point event and the main list's update, since either can change the costs,
// levels or buttons on display. The style index tells which of the two descriptions is open.
void SkillStyleFrame::onRedraw(const rt::Value&) {
    if (!currentSelectData_) return;
    if (currentSelectStyle_ >= 0) {
        showStyleExplain();
    } else {
        showMainExplain();
    }
}

void SkillStyleFrame::showMainExplain() {
    auto row = currentSelectData_ ? SkillTable::getStyleMainTableVO(currentSelectData_->tableId) : nullptr;
    if (!explainMc_ || !row) return;
    explainMc_->gotoAndStop(SKILL);
    SkillText::set(explainMc_, "nameTxt", SkillText::qualityName(row->name, row->quality), true);
    SkillText::set(explainMc_, "lvTxt", numeral(currentSelectData_->lv) + LanguageConfig::getMsg(MSG_LAYER));
    SkillText::set(explainMc_, "explainTxt", row->txt);
    SkillText::set(explainMc_, "mpTxt",
                   LanguageConfig::getMsg(MSG_COST) + " " + std::to_string(row->mp) + " " +
                       LanguageConfig::getMsg(MSG_MP));
    // At the top level the button area goes to frame 2 and the costs are skipped, as there is no
    // further level to pay for.
    if (currentSelectData_->lv >= row->maxLv) {
        SkillText::gotoFrame(explainMc_, "skillBtnMc", 2);
        return;
    }
    auto area = SkillText::gotoFrame(explainMc_, "skillBtnMc", 1);
    // Having exactly the needed points is enough: with 500 needed, 500 shows white and an active
    // button, 499 shows red and a disabled one.
    const bool enough = PlayerData::learn() >= row->needLearn;
    SkillText::set(area, "practiceTxt",
                   LanguageConfig::getMsg(MSG_PRACTICE) + " " + std::to_string(row->getPractice));
    SkillText::set(area, "needLearnTxt",
                   SkillText::font(enough ? "#FFFFFF" : "#FF0000", std::to_string(row->needLearn)), true);
    SkillText::set(area, "timeTxt", TimeUtils::getTimeFormat(row->needTime));
    grey(area, "mainUpBtn", !enough);
}

void SkillStyleFrame::showStyleExplain() {
    auto row = currentSelectData_ ? SkillTable::getStyleMainTableVO(currentSelectData_->tableId) : nullptr;
    // The index goes straight into the style arrays below, so -1 and anything from STYLE_MAX_NUM
    // up must stop here.
    if (!explainMc_ || !row || currentSelectStyle_ < 0 ||
        currentSelectStyle_ >= SkillStyleData::STYLE_MAX_NUM)
        return;
    const int i = currentSelectStyle_;
    const int n = currentSelectData_->styleLvList[i];
    const int sid = row->styleList[i];
    // srow is null when the table has no row for this style and level. The texts then fall back to
    // empty strings and the target grid stays unlit.
    auto srow = StyleTable::getTable(sid, n);
    explainMc_->gotoAndStop(STYLE);
    SkillText::set(explainMc_, "explainTxt", srow ? DecodeString::replaceField(srow.get(), srow->txt) : "",
                   true);
    SkillText::set(explainMc_, "nameTxt",
                   SkillText::font("#FFFFFF", StringUtil::escapeHtml(srow ? srow->name : "")), true);
    SkillText::set(
        explainMc_, "lvTxt",
        n == 0 ? LanguageConfig::getMsg(MSG_NOT_LEARNT) : numeral(n) + LanguageConfig::getMsg(MSG_LEVEL));
    // The main level needed for the next style level rises by one with each level held. With an
    // opening level of 10 and style level 2, the skill must be at 12, so a skill at 11 gets the
    // requirement text.
    const int openLv = row->styleOpenList[i] + n;
    // A missing row for n + 1 means the style is at its top. This is tested before the main level,
    // so a finished style does not show a requirement.
    if (!StyleTable::getTable(sid, n + 1)) {
        SkillText::gotoFrame(explainMc_, "styleBtnMc", 3);
    } else if (currentSelectData_->lv < openLv) {
        auto area = SkillText::gotoFrame(explainMc_, "styleBtnMc", 2);
        SkillText::set(
            area, "needTxt",
            SkillText::font("#FF0000", LanguageConfig::getMsg(MSG_NEED) + StringUtil::escapeHtml(row->name) +
                                           LanguageConfig::getMsg(MSG_TRAIN_TO)) +
                SkillText::font("#22FF26", numeral(openLv) + LanguageConfig::getMsg(MSG_LAYER)),
            true);
    } else {
        auto area = SkillText::gotoFrame(explainMc_, "styleBtnMc", 1);
        // A style's cost is read from the main skill's row, the same needLearn that
        // showMainExplain displays.
        const bool enough = PlayerData::learn() >= row->needLearn;
        SkillText::set(area, "needLearnTxt",
                       SkillText::font(enough ? "#ffffff" : "#ff0000", std::to_string(row->needLearn)), true);
        grey(area, "styleUpBtn", !enough);
    }
    auto att = explainMc_->getChild<rt::MovieClip>("attMc");
    if (!att) return;
    // A first entry of -4 selects the clip's second frame, which is used without setting single
    // cells.
    if (srow && !srow->attTarget.empty() && srow->attTarget.front() == -4) {
        att->gotoAndStop(2);
    } else {
        att->gotoAndStop(1);
        // Every cell goes back to frame 1 first, or cells lit for the style shown before would
        // stay lit. Number 4 is left out in both loops.
        for (int c = 1; c <= 9; ++c)
            if (c != 4) SkillText::gotoFrame(att, "rect_" + std::to_string(c), 1);
        for (int t : srow ? srow->attTarget : std::vector<int>{})
            if (t >= 1 && t <= 9 && t != 4) SkillText::gotoFrame(att, "rect_" + std::to_string(t), 2);
    }
    SkillText::gotoFrame(att, "roleMc", PlayerData::styleId());
}

void SkillStyleFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // The touch covers the whole description, so the target's name tells the two buttons apart and
    // taps elsewhere do nothing.
    if (object->name() == "mainUpBtn") skillUp();
    if (object->name() == "styleUpBtn") styleUp();
}

void SkillStyleFrame::skillUp() {
    if (!currentSelectData_) return;
    // The model's test returns a message only when it refuses, so an empty result lets the raise
    // go on.
    if (auto refusal = SkillStyleData::testLvUpMain(*currentSelectData_)) {
        Message::show(*refusal);
        return;
    }
    auto row = SkillTable::getStyleMainTableVO(currentSelectData_->tableId);
    // A raise that takes no practice time does not need the queue, so it goes ahead even while the
    // queue is busy.
    if (!row || row->needTime <= 0) return raiseMain();
    const auto& queue = *QueueData::skillQueueVO;
    // The clock is divided by 1000 to match the queue's seconds. With needTime 900, a start at
    // 1000 and the clock at 1400, 500 seconds remain and clearPrice gives 2.
    const double remaining = queue.needTime - (TimeUtils::getTime() / 1000 - queue.startTime);
    if (remaining <= 0) return raiseMain();
    const int price = clearPrice(remaining);
    auto then = [this] { raiseMain(); };
    // The flag is static, so a ticked box applies to every instance of this panel for the rest of
    // the run.
    if (isNotPrompt) return clearQueue(price, then);
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_CLEAR), price, ",",
                            LanguageConfig::markup(MSG_CLEAR_ASK)),
        [this, price, then](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // The box counts only with a yes, since a no returns above and leaves the flag as it
            // was. An absent value is taken as unticked.
            isNotPrompt = box.value_or(false);
            clearQueue(price, then);
        },
        true, true, true);
}

// Spends the ingots and asks for the queue to be cleared. With too few ingots it opens the
// recharge prompt, and then neither the payment nor the follow-up raise happens.
void SkillStyleFrame::clearQueue(int price, std::function<void()> then) {
    if (PlayerData::rmb() < price) {
        RechargePrompt::show();
        return;
    }
    PlayerData::setRmb(PlayerData::rmb() - price);
    auto done = BusyReply::begin(0);
    QueueData::skillCD([done, then](const rt::Value&) {
        // The follow-up runs only when done() returns true; raiseMain and styleUp ignore that
        // result.
        if (done()) then();
    });
}

void SkillStyleFrame::raiseMain() {
    // This can run long after skillUp's checks, once a question or a queue request has been
    // answered. A drag may have dropped the choice by then.
    if (!currentSelectData_) return;
    auto row = SkillTable::getStyleMainTableVO(currentSelectData_->tableId);
    if (!row) return;
    // Paid before the request goes out, so the reply handler below leaves the learn points alone.
    PlayerData::setLearn(PlayerData::learn() - row->needLearn);
    skillList_->playEffect();
    auto done = BusyReply::begin(0);
    SkillStyleData::lvUpMain(*currentSelectData_, [this, done](const rt::Value&) {
        // The indicator stays a moment, so the level's redraw lands under it.
        delayTime = std::make_unique<rt::Timer>(REPLY_DELAY_MS, 1);
        // The timer is a member because a local one would be destroyed when this callback returns,
        // before its single tick could call done.
        delayTime->addEventListener(rt::Timer::TIMER, rt::listener(this, [done] { done(); }));
        delayTime->start();
    });
}

// Has no queue step and, unlike raiseMain, does not touch the learn points itself.
void SkillStyleFrame::styleUp() {
    if (!currentSelectData_ || currentSelectStyle_ < 0) return;
    if (auto refusal = SkillStyleData::testLvUpStyle(*currentSelectData_, currentSelectStyle_)) {
        Message::show(*refusal);
        return;
    }
    styleList_->playEffect();
    auto done = BusyReply::begin(0);
    SkillStyleData::lvUpStyle(*currentSelectData_, currentSelectStyle_, [done](const rt::Value&) { done(); });
}
