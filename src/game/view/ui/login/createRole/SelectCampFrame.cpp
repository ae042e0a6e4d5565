/*
 * Puts the camp skin on its parent, settles on a camp and turns button clicks into hub events.
 * show() and the clicks both go through choose(), the one method that sets the look of the two
 * buttons to match campId. The skin is made in the constructor; when its class cannot be created
 * there is no touch either, and show() still settles campId.
 */
#include "game/view/ui/login/createRole/SelectCampFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/login/LoginData.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/loop/Random.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Halves the colours and lifts them a little: the camp not chosen.
const rt::ColorMatrixFilter DARK{{
    0.5, 0,   0,   0, 6.75,  //
    0,   0.5, 0,   0, 6.75,  //
    0,   0,   0.5, 0, 6.75,  //
    0,   0,   0,   1, 0,     //
}};

}  // namespace

SelectCampFrame::SelectCampFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SelectCampFrame::onClick));
}

SelectCampFrame::~SelectCampFrame() {
    if (touch) touch->stop();
}

void SelectCampFrame::show() {
    if (touch) touch->start();
    if (auto parent = parent_.lock(); parent && skin) parent->addChild(skin);
    campId = CAMP_TYPE;
    // The draw is rounded to a camp number: 0.3 makes 1.3 and gives 1, 0.7 makes 1.7 and gives 2.
    if (campId == 0) campId = static_cast<int>(std::lround(1 + rt::Random::next()));
    choose(campId);
}

void SelectCampFrame::choose(int camp) {
    // Anything but VALIANT falls to CHIVALROUS, so campId leaves here as 1 or 2.
    campId = camp == VALIANT ? VALIANT : CHIVALROUS;
    if (!skin) return;
    auto left = skin->getChild<rt::InteractiveObject>("leftBtn");
    auto right = skin->getChild<rt::InteractiveObject>("rightBtn");
    auto mark = [](const std::shared_ptr<rt::InteractiveObject>& button, bool chosen) {
        if (!button) return;
        button->setFilters(chosen ? std::vector<rt::BitmapFilter>{} : std::vector<rt::BitmapFilter>{DARK});
        // The chosen button takes no mouse input, so only the other camp can be clicked.
        button->setMouseEnabled(!chosen);
    };
    mark(left, campId == CHIVALROUS);
    mark(right, campId == VALIANT);
}

void SelectCampFrame::hide() {
    if (touch) touch->stop();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

void SelectCampFrame::align() {
    if (!skin) return;
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
}

void SelectCampFrame::onClick(const rt::Value& target) {
    const auto object = target.native<rt::DisplayObject>();
    // The touch may land on a part inside a button, so the walk climbs from there towards the skin
    // until a known name turns up.
    for (const rt::DisplayObject* at = object.get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "leftBtn") return choose(CHIVALROUS);
        if (name == "rightBtn") return choose(VALIANT);
        if (name == "nextBtn") {
            hide();
            EventManager::dispatchEvent(SHOW_CREATE, true);
            return;
        }
        if (name == "returnBtn") {
            // RETURN_CREATE goes out before the connection is closed, BACK after it.
            EventManager::dispatchEvent(RETURN_CREATE, true);
            LoginData::closeConnect();
            EventManager::dispatchEvent(BACK, true);
            return;
        }
    }
}
