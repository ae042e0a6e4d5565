/*
 * Offers the lottery, the quiz and the cd-key window on buttons whose visibility and captions
 * follow the server's answer. draw() reads TicketData::isShowArr through showArr(): list 0 holds
 * the visibility flags and list 1 the states, with one index for the same button in both.
 * drawButton() applies each pair to the skin. The lottery and cd-key buttons close the dialog at
 * the tap, the quiz button only when the server's reply carries no message.
 */
#include "game/view/ui/popup/npc/WRQiuziFrame.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/ticket/TicketData.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/answer/AnswerFrame.h"
#include "game/view/ui/active/cdKeyFrame/CdKeyFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int LOTTERY_MSG = 1171, RUNNING_MSG = 1172, NOT_OPEN_MSG = 1173, QUIZ_MSG = 1174, CD_KEY_MSG = 1175;

// Element i of list j of the show answer; undefined where it is missing.
rt::Value showArr(size_t j, size_t i) {
    const rt::Value& arr = TicketData::isShowArr;
    // Type and length are checked at both levels: if the answer holds list 0 alone, showArr(1, 0)
    // gives undefined instead of reading past the end.
    if (!arr.isArray() || arr.size() <= j || !arr[j].isArray() || arr[j].size() <= i) return {};
    return arr[j][i];
}

bool isOne(const rt::Value& v) {
    // The number 1, the string 1 and true count alike. A string such as 19:00 is none of them, so
    // draw() passes it on as text.
    return (v.isNumber() && v.toNumber() == 1) || (v.isString() && v.toString() == "1") ||
           (v.isBool() && v.toBool());
}

}  // namespace

WRQiuziFrame::WRQiuziFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), URL(), std::string(CLASS_NAME), PORTRAIT) {
    load();
}

std::string WRQiuziFrame::URL() {
    return Config::ASSET_UI_URL + "answer.skn";
}

void WRQiuziFrame::open() {
    PopupLayer::show(FrameClass::of<WRQiuziFrame>());
}

std::string WRQiuziFrame::label(int titleMsg, const std::string& state) {
    // Title and state are escaped because they are set as HTML text, where a less-than sign in
    // either would be read as the start of a tag.
    return "<FONT COLOR=\"#FFC600\" SIZE=\"22\">" + StringUtil::escapeHtml(LanguageConfig::getMsg(titleMsg)) +
           "</FONT><FONT COLOR=\"#FFC600\" SIZE=\"16\">(" + StringUtil::escapeHtml(state) + ")</FONT>";
}

// The flags and states come as the server wrote them, so each is read by
// its own rule: the quiz's state may be a time such as 19:00, shown as sent.
void WRQiuziFrame::draw() {
    const rt::Value lotteryState = showArr(1, 0), quizState = showArr(1, 1), cdKeyState = showArr(1, 2);
    drawButton("leagueTaskBtn", "txt0", showArr(0, 0).toBool(), LOTTERY_MSG,
               LanguageConfig::getMsg(lotteryState.toBool() ? RUNNING_MSG : NOT_OPEN_MSG));
    // A quiz flag that is missing hides its button too, rather than showing
    // a state read from nothing.
    const rt::Value quizFlag = showArr(0, 1);
    // Comparing as text lets the number 0 and the string 0 both hide the button. State 1 gives the
    // running message, a missing state leaves the brackets empty, and 19:00 appears between them
    // unchanged.
    drawButton("leagueWarBtn", "txt1", !quizFlag.isNullish() && quizFlag.toString() != "0", QUIZ_MSG,
               isOne(quizState)        ? LanguageConfig::getMsg(RUNNING_MSG)
               : quizState.isNullish() ? std::string()
                                       : quizState.toString());
    // This state goes by its length: a single character counts as running, empty or longer text as
    // not open.
    drawButton("cdKeyBtn", "txt2", showArr(0, 2).toBool(), CD_KEY_MSG,
               LanguageConfig::getMsg(cdKeyState.toString().size() == 1 ? RUNNING_MSG : NOT_OPEN_MSG));
}

void WRQiuziFrame::drawButton(std::string_view button, std::string_view field, bool visible, int titleMsg,
                              const std::string& state) {
    auto btn = skin->getChild<rt::DisplayObjectContainer>(button);
    if (!btn) return;
    btn->setVisible(visible);
    // A hidden button keeps its old caption; a later draw() that shows it writes a new one.
    if (!visible) return;
    if (auto text = btn->getChild<rt::TextField>(field)) text->setHtmlText(label(titleMsg, state));
}

bool WRQiuziFrame::onButton(std::string_view name) {
    // The part names do not match their use here: leagueTaskBtn is the lottery and leagueWarBtn
    // the quiz.
    if (name == "leagueTaskBtn") {
        TicketPack::open();
        close();
        return true;
    }
    if (name == "leagueWarBtn") {
        // The callback captures nothing and hides the dialog by its class, so it does not depend
        // on this object when the reply comes. A message in the reply is shown and the dialog
        // stays open.
        AnswerData::sendIsStartAnswer(
            [](const std::string& message, const std::string& eventName, const rt::Value& payload) {
                if (!message.empty()) {
                    Message::show(message);
                    return;
                }
                PopupLayer::hide(FrameClass::of<WRQiuziFrame>());
                // The quiz window acts on the event.
                EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<AnswerFrame>());
                // Dispatched after the window has been asked for, so that the window can be there
                // to receive it.
                EventManager::dispatchEvent(eventName, payload);
            });
        return true;
    }
    if (name == "cdKeyBtn") {
        close();
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<CdKeyFrame>());
        return true;
    }
    return false;
}

void WRQiuziFrame::close() {
    PopupLayer::hide(FrameClass::of<WRQiuziFrame>());
}
