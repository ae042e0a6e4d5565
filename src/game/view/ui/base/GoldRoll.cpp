#include "game/view/ui/base/GoldRoll.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

namespace {}

GoldRoll::GoldRoll(std::shared_ptr<rt::TextField> field, rt::Task callback)
    : txt(std::move(field)), fun(std::move(callback)) {
    if (txt) txt->setMouseEnabled(false);
}

GoldRoll::~GoldRoll() {
    stop();
}

void GoldRoll::startRoll(int64_t gain) {
    if (!txt || gain == 0) return;
    const std::string text = txt->text();
    if (text.find(LanguageConfig::getMsg(1072)) != std::string::npos ||
        text.find(LanguageConfig::getMsg(1073)) != std::string::npos)
        return;
    if (!isOver()) rightNowOver();
    prevAddMoney = gain;
    frameAddMoney = gain <= ROLL_FRAME ? 1 : gain / ROLL_FRAME;
    prevFinalMoney = shown() + gain;
    currFrame = 0;
    if (!listening_)
        listening_ =
            EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &GoldRoll::onFrame));
}

void GoldRoll::rightNowOver() {
    show(prevFinalMoney);
    stop();
}

void GoldRoll::clear() {
    stop();
}

void GoldRoll::onFrame(const rt::Value& /*payload*/) {
    ++currFrame;
    show(shown() + frameAddMoney);
    const bool last = prevAddMoney <= ROLL_FRAME ? currFrame >= prevAddMoney : currFrame >= ROLL_FRAME;
    if (!last) return;
    show(prevFinalMoney);
    stop();
    fun.invoke();
}

void GoldRoll::show(int64_t amount) {
    if (!txt) return;
    txt->setText(std::to_string(amount));
    UiConfig::setTextFont(*txt);
}

int64_t GoldRoll::shown() const {
    // The field holds what this roll or the screen wrote: a whole number, or
    // text that counts as 0.
    const double n = rt::Value(txt->text()).toNumber();
    return std::isfinite(n) && std::fabs(n) < 9.0e18 ? static_cast<int64_t>(n) : 0;
}

void GoldRoll::stop() {
    prevAddMoney = 0;
    prevFinalMoney = 0;
    if (!listening_) return;
    listening_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &GoldRoll::onFrame));
}
