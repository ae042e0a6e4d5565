/*
 * Drives two notices from the garden's data, one for the ripe crop and one for the money tree.
 * Each data update, and each run of the crop timer, checks both again. isAddMedicineTime records
 * whether a timer is pending, so that at most one exists at a time.
 */
#include "game/view/ui/fixed/notice/HerbalGarden.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

namespace {

std::shared_ptr<HerbalGardenTableVO> gardenRow() {
    return HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGarden::GARDEN_BUILDING));
}

}  // namespace

void HerbalGarden::init() {
    // An earlier init may have left its timer running; it goes before the buttons are replaced.
    if (isAddMedicineTime) TimeManager::remove(rt::listener(&HerbalGarden::medicineTimeOver));
    isAddMedicineTime = false;
    medicineBtn = NoticeBtn::make("asset.ui.rightFrame.MedicineBtn", rt::listener(&HerbalGarden::onClick));
    pickTreeBtn = NoticeBtn::make("asset.ui.rightFrame.PickTreeBtn", rt::listener(&HerbalGarden::onClick));
    EventManager::addEventListener(HerbalGardenData::UPDATE, rt::listener(&HerbalGarden::update));
    update();
}

void HerbalGarden::update(const rt::Value&) {
    cropCheck();
    treeCheck();
}

void HerbalGarden::cropCheck() {
    // The farm may have changed since the timer was set, so its end is worked out afresh.
    if (isAddMedicineTime) {
        TimeManager::remove(rt::listener(&HerbalGarden::medicineTimeOver));
        isAddMedicineTime = false;
    }
    const int kind = HerbalGardenData::farm;
    if (kind == 0) {
        medicineBtn->lower();
        return;
    }
    auto row = gardenRow();
    // Without a table row there is no grow time: the button keeps its state and no timer is set.
    if (!row) return;
    // The grow time of the garden window, the VIP factor applied.
    const int growing = HerbalGardenData::getBaseTime(kind, row.get());
    const double now = TimeUtils::getTime();
    // Cut toward zero, so a crop that ripens now still has 0 seconds left
    // and is told only once a whole second has passed.
    const double remaining = std::trunc(growing - (now / 1000 - HerbalGardenData::farmStartTime));
    if (remaining < 0) {
        medicineBtn->raise();
        return;
    }
    medicineBtn->lower();
    isAddMedicineTime = true;
    // The cut can make the timer run up to a second early, so its end only triggers a new check.
    // With 600 s to grow and 200.4 s gone, 399.6 is cut to 399 and the timer runs at 599.4 s, when
    // the crop is not yet ripe.
    TimeManager::add(rt::listener(&HerbalGarden::medicineTimeOver), now + remaining * 1000);
}

void HerbalGarden::treeCheck() {
    auto row = gardenRow();
    // A missing row lowers the button, unlike the crop's, which is left alone.
    pickTreeBtn->set(row && HerbalGardenData::treeNum < row->tree_time &&
                     HerbalGardenData::treeHelp >= HerbalGardenData::maxTreeHelpNum);
}

void HerbalGarden::medicineTimeOver() {
    // Cleared first, so cropCheck does not try to remove the timer that has just run.
    isAddMedicineTime = false;
    update();
}

void HerbalGarden::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    NoticeBtn::openFrame(FrameClass::of<HerbalGardenFrame>());
}
