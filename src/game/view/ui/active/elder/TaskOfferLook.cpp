/*
 * Fills the named parts of an offer's skin with plain values and fetches its picture through an
 * event named after the picture's address. At most one picture is awaited at a time, and waiting_
 * holds its event name, empty when none is due. Parts the skin lacks are skipped.
 */
#include "game/view/ui/active/elder/TaskOfferLook.h"

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextField.h"

TaskOfferLook::TaskOfferLook(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    picture_ = std::make_shared<rt::Bitmap>();
    picture_->setSmoothing(true);
    if (!skin_) return;
    for (std::string_view name : {"nameTxt", "nowTxt", "moneyTxt", "learnTxt", "expTxt", "iconMc"}) {
        if (auto part = std::dynamic_pointer_cast<rt::InteractiveObject>(skin_->getChildByName(name)))
            part->setMouseEnabled(false);
    }
}

TaskOfferLook::~TaskOfferLook() {
    cancelIcon();
}

void TaskOfferLook::drawTexts(const std::string& name, const std::string& goal,
                              const std::vector<std::shared_ptr<PrizeVO>>* rewards, int quality) {
    if (!skin_) return;
    auto field = [this](std::string_view part) { return skin_->getChild<rt::TextField>(part); };
    // The name is escaped before the colour markup goes round it; the other way about, the markup
    // itself would show as text.
    if (auto txt = field("nameTxt"))
        txt->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(name), UiConfig::qualityHex(quality)));
    if (auto txt = field("nowTxt")) txt->setHtmlText(goal);
    const char* parts[] = {"moneyTxt", "learnTxt", "expTxt"};
    for (size_t i = 0; i < 3; ++i) {
        auto txt = field(parts[i]);
        if (!txt) continue;
        // With two rewards, moneyTxt and learnTxt get their numbers and expTxt is cleared, so no
        // number of an earlier offer stays.
        const bool has = rewards && i < rewards->size() && (*rewards)[i];
        txt->setText(has ? std::to_string((*rewards)[i]->num) : "");
    }
    for (const char* part : {"nameTxt", "nowTxt", "moneyTxt", "learnTxt", "expTxt"}) {
        if (auto txt = field(part)) UiConfig::setTextFont(*txt);
    }
}

int TaskOfferLook::actionFrame(int state, bool goalReached) {
    int frame = state;
    if (state == 2 && goalReached) frame = 3;
    // Tests state, not frame, so a reached goal stays at 3. State 2 gives 2 or 3, state 3 gives 4,
    // and 0 or 7 falls back to 1.
    if (state == 3) frame = 4;
    return frame >= 1 && frame <= 4 ? frame : 1;
}

void TaskOfferLook::showIcon(int icon) {
    // Drops the earlier wait, or a late picture of the previous offer could replace the new one.
    cancelIcon();
    const std::string url = Config::ASSET_URL + std::string(ICON_FOLDER) + std::to_string(icon) + ".png";
    waiting_ = IconLoad::eventOf(url);
    // Listens before loading, so an answer that comes at once is not missed.
    EventManager::addEventListener(waiting_, rt::listener(this, &TaskOfferLook::onIcon));
    IconLoad::loadData(url);
}

void TaskOfferLook::cancelIcon() {
    if (!waiting_.empty())
        EventManager::removeEventListener(waiting_, rt::listener(this, &TaskOfferLook::onIcon));
    waiting_.clear();
}

void TaskOfferLook::hideIcon() {
    cancelIcon();
    if (picture_->parent()) picture_->parent()->removeChild(picture_.get());
}

// Serves one answer, then stops listening. The same bitmap object is reused, so a new picture
// replaces the old.
void TaskOfferLook::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(waiting_, rt::listener(this, &TaskOfferLook::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(picture_);
}
