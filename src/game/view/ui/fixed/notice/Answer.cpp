/*
 * Mirrors the quiz's open state on a notice button, which a tap lowers before the trip to the
 * keeper starts.
 */
#include "game/view/ui/fixed/notice/Answer.h"

#include "engine/event/EventManager.h"
#include "game/data/answer/AnswerData.h"
#include "game/view/ui/fixed/notice/ActivityTeleport.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void Answer::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.AnswerBtn", rt::listener(&Answer::onClick));
    EventManager::addEventListener(AnswerData::RIGHT_UPDATE, rt::listener(&Answer::onUpdate));
    // The state is also read once here, as the quiz may have opened before the listener existed; a
    // missing or empty list counts as 0, closed.
    const rt::Value& times = AnswerData::answerArrTime;
    onUpdate(times.isArray() && times.size() > 0 ? times[0] : rt::Value(0));
}

void Answer::onUpdate(const rt::Value& open) {
    btn->set(open.toInt() != 0);
}

void Answer::onClick(const rt::Value&) {
    btn->lower();
    ActivityTeleport::open(false);
    NoticeBtn::closePanel();
}
