/*
 * Runs a popup with four planting slots and one touch handler over the whole skin. The constructor
 * binds the slots to skin parts; show puts the popup on its parent and fills each slot with the
 * time and output for the garden building's level; hide undoes this and clears the slots. Taps are
 * resolved by the names of display objects, so the names in the skin are part of the contract.
 * While open, the popup can also be closed from elsewhere through the HIDE event.
 */
#include "game/view/ui/active/herbalGarden/PlantFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/herbalGarden/DrugsFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

PlantFrame::PlantFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    cover_ = std::make_shared<rt::Sprite>();
    // Without the skin, touch_ and all of kinds_ stay null, which is why the other methods test
    // them.
    if (!skin_) return;
    skin_->setName("growMc");
    auto holder = skin_->getChild<rt::DisplayObjectContainer>("kinds");
    for (int n = 1; n <= 4; ++n)
        kinds_[n - 1] = std::make_unique<DrugsFrame>(
            holder ? holder->getChild<rt::DisplayObjectContainer>("drugsMc" + std::to_string(n)) : nullptr,
            n);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PlantFrame::onClick));
    align();
}

PlantFrame::~PlantFrame() {
    EventManager::removeEventListener(HIDE, rt::listener(this, &PlantFrame::onHide));
    if (touch_) touch_->stop();
}

bool PlantFrame::isShow() const {
    return skin_ && skin_->parent();
}

void PlantFrame::show(bool) {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    EventManager::addEventListener(HIDE, rt::listener(this, &PlantFrame::onHide));
    touch_->start();
    // Centred and covered again at each showing, because the stage size may have changed since the
    // last one.
    align();
    // The cover goes in first so that it lies under the skin; in the reverse order it would lie
    // over the buttons.
    parent->addChild(cover_);
    parent->addChild(skin_);
    const auto row = HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
    for (int n = 1; n <= 4; ++n)
        if (kinds_[n - 1])
            kinds_[n - 1]->update(HerbalGardenData::getBaseTime(n, row.get()),
                                  HerbalGardenData::getBaseOutput(row.get(), n));
}

void PlantFrame::hide(bool) {
    EventManager::removeEventListener(HIDE, rt::listener(this, &PlantFrame::onHide));
    if (touch_) touch_->stop();
    // Both objects leave the display only if the skin is on it, as hide may also run on a popup
    // that is not open.
    if (isShow()) {
        skin_->parent()->removeChild(skin_.get());
        if (cover_->parent()) cover_->parent()->removeChild(cover_.get());
    }
    for (const auto& kind : kinds_)
        if (kind) kind->clear();
}

void PlantFrame::onHide(const rt::Value&) {
    hide();
}

void PlantFrame::align() {
    StageCover::draw(*cover_, 0.4);
    if (!skin_) return;
    // Halves the stage size in whole pixels: a width of 1137 gives x = 568.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void PlantFrame::onClick(const rt::Value& target) {
    // The tap may land on a part inside a button, so the search climbs from there towards the skin
    // and stops at the first button name.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return hide();
        if (name == "growBtn" && at->parent()) {
            const std::string& kindName = at->parent()->name();
            // The slot number is the eighth character: "drugsMc3" gives '3' - '0' = 3. Another
            // character there gives a number outside 1 to 4, for which kind() returns null.
            if (kindName.size() == 8 && kindName.rfind("drugsMc", 0) == 0)
                if (auto* kind = this->kind(kindName[7] - '0')) kind->grow();
            return;
        }
    }
}
