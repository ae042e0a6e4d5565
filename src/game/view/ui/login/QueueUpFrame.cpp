/*
 * Shows the player's place in the login queue and lets the player cancel the wait. Each push goes
 * through update, which measures the time since the previous push and hands it to queueText for
 * the estimate. A tap on the cancel button raises the busy indicator, sends the request and
 * extends the login's reply wait, but leaves the panel up. The iFlag set by show and hide tells
 * the end of a slide whether the panel may still leave the display list.
 */
#include "game/view/ui/login/QueueUpFrame.h"

#include <cmath>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/server/pack/LoginPack.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/login/PanelSlide.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view CANCEL_BTN = "cancelBtn";

// Our own message as markup: escaped, its line break a BR.
std::string markup(int msg) {
    // Escaping comes before the BR is put in; the other way round the tag itself would be escaped
    // and shown as text.
    std::string text = StringUtil::escapeHtml(LanguageConfig::getMsg(msg));
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "<BR>");
    return text;
}

}  // namespace

QueueUpFrame::QueueUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    nameTxt = skin->getChild<rt::TextField>("nameTxt");
    for (std::string_view label : {"nameTxt", "name1Txt"}) {
        if (auto text = skin->getChild<rt::TextField>(label)) text->setMouseEnabled(false);
    }
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &QueueUpFrame::onClick));
}

QueueUpFrame::~QueueUpFrame() {
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

void QueueUpFrame::show() {
    iFlag = 1;
    PanelSlide::enter(parent_, skin, touch, SLIDE_MS);
}

void QueueUpFrame::hide() {
    iFlag = 0;
    if (touch) touch->stop();
    if (!skin || !skin->parent()) return;
    // iFlag is read when the slide ends, not when it starts, so a show in the meantime keeps the
    // panel on its host.
    PanelSlide::out(skin, SLIDE_MS, rt::listener(this, [this](const rt::Value&) {
                        if (iFlag == 0 && skin->parent()) skin->parent()->removeChild(skin.get());
                    }));
}

std::string QueueUpFrame::queueText(int waiting, int position, std::optional<int> seconds) {
    std::string text = markup(1113) + std::to_string(waiting) + markup(1114) + std::to_string(position) +
                       markup(1115) + "<BR>";
    if (!seconds) return text;
    // The time since the last push is taken as the time one place needs: 12 seconds at position 5
    // gives an estimate of 60 seconds.
    const double estimate = static_cast<double>(*seconds) * position;
    return text + markup(1116) + StringUtil::escapeHtml(TimeUtils::getTimeFormatss(estimate)) + markup(1117);
}

void QueueUpFrame::update(const rt::Value& push) {
    const double now = TimeUtils::getTime();
    std::optional<int> seconds;
    // A third element of 1 leaves seconds unset, and the text then ends without an estimate.
    // Otherwise the milliseconds are cut to whole seconds, so 12700 ms counts as 12.
    if (push[2].toInt() != 1) {
        // Before any first push the elapsed time counts as nothing.
        seconds = showTime ? static_cast<int>(std::floor((now - *showTime) / 1000)) : 0;
    }
    showTime = now;
    if (!nameTxt) return;
    nameTxt->setHtmlText(queueText(push[0].toInt(), push[1].toInt(), seconds));
    UiConfig::setTextFont(*nameTxt);
}

void QueueUpFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // The tap may land on a child of the button, so the walk climbs from the tapped object until
    // it meets the button's name, the skin or the end of the parents.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        if (at->name() != CANCEL_BTN) continue;
        // The backdrop takes every tap until the server's answer ends the
        // queue.
        SmallLoading::show();
        LoginPack::seedQueueUp();
        // The game login's wait runs on its time again: a server that
        // neither ends the queue nor answers fails the login, which takes the
        // busy indicator away.
        LoginReplyWait::extend(LoginPack::eventOf(LoginPack::LOGIN_TYPE));
        return;
    }
}
