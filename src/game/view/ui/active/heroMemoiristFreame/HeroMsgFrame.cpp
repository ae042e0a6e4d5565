/*
 * Shows the details of one memoir entry: its texts, attribute bars, rating and fates. The entry
 * comes from the model's front when the panel opens, and after that from UPDATE_ONE events; both
 * ways end in draw. Table rows are looked up by the entry's tableId, and each fate item keeps the
 * row it was given. showFateTip later uses that row when the window passes it a tap.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroMsgFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/vo/HeroMemoiristVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroRelationItem.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/RelationTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

HeroMsgFrame::HeroMsgFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    for (int i = 0; i < BARS; ++i) {
        auto holder = skin_->getChild<rt::DisplayObjectContainer>("bar" + std::to_string(i));
        // A bar missing from the skin leaves its slot null, and draw passes over it.
        if (!holder) continue;
        bars_[static_cast<size_t>(i)] = std::make_shared<BaseProgressBar>();
        bars_[static_cast<size_t>(i)]->setup(holder->getChildByName("bar"));
    }
    for (int i = 1; i <= FATES; ++i)
        fates_[static_cast<size_t>(i - 1)] =
            std::make_shared<HeroRelationItem>(skin_->getChild<rt::DisplayObjectContainer>(
                std::string(HeroRelationItem::RE_NAME) + std::to_string(i)));
}

void HeroMsgFrame::show() {
    if (!skin_) return;
    EventManager::addEventListener(HeroMemoiristData::UPDATE_ONE,
                                   rt::listener(this, &HeroMsgFrame::onChosen));
    // Drawn directly, because a choice announced before this listener was added has been missed.
    if (!HeroMemoiristData::data.empty()) draw(HeroMemoiristData::data.front());
}

void HeroMsgFrame::hide() {
    EventManager::removeEventListener(HeroMemoiristData::UPDATE_ONE,
                                      rt::listener(this, &HeroMsgFrame::onChosen));
}

// Returns true if the tap was on a fate and its tip was shown, so that the caller can stop
// handling the tap.
bool HeroMsgFrame::showFateTip(const rt::DisplayObject* tapped) {
    for (const auto& fate : fates_) {
        const auto* item = fate ? fate->skin() : nullptr;
        // A fate without a row has nothing to tell, and one without a parent cannot have its
        // position converted below.
        if (!item || !fate->row() || !item->parent()) continue;
        bool inside = false;
        // The tap may be on a part of the item, so the item is looked for among the tapped object
        // and its parents.
        for (const rt::DisplayObject* at = tapped; at && !inside; at = at->parent()) inside = at == item;
        if (!inside) continue;
        // Under the fate, in the stage's own units (the tips layer is not
        // scaled with the UI root).
        rt::Point p = item->parent()->localToGlobal({item->x(), item->y() + item->height()});
        const auto& root = ViewManager::ALL_LAYER;
        // With the root scaled by 1.5, a global x of 600 becomes 400. A scale of 0 is left out to
        // avoid dividing by zero.
        if (root && root->scaleX() != 0) p.x /= root->scaleX();
        if (root && root->scaleY() != 0) p.y /= root->scaleY();
        // The tip is made at the first tap on a fate and used again afterwards.
        if (!tips_) tips_ = std::make_shared<RelationTips>();
        tips_->show(*fate->row(), static_cast<int>(p.x), static_cast<int>(p.y));
        return true;
    }
    return false;
}

void HeroMsgFrame::onChosen(const rt::Value& entry) {
    // An event value that holds no memoir entry leaves the panel as it is.
    if (auto vo = entry.native<HeroMemoiristVO>()) draw(vo);
}

void HeroMsgFrame::draw(const std::shared_ptr<HeroMemoiristVO>& entry) {
    if (!skin_ || !entry) return;
    shown_ = entry;
    // The row may be null; the description is then empty and the weapon clip stays on frame 1.
    const auto* row = MateRecruitTable::getTableVO(entry->tableId);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) name->setText(entry->name);
    if (auto txt = skin_->getChild<rt::TextField>("decTxt")) txt->setText(row ? row->txt : "");
    if (auto weapon = skin_->getChild<rt::MovieClip>("attackMc")) weapon->gotoAndStop(row ? row->skill : 1);
    if (auto tendency = skin_->getChild<rt::MovieClip>("quxiangMc"))
        tendency->gotoAndStop(PartnerLook::tendencyFrame(row));
    // The profile holds one value for each bar and, after them at index BARS, the rating.
    const auto profile = HeroMemoiristData::getAttriProgress(entry->tableId);
    for (int i = 0; i < BARS; ++i)
        if (const auto& bar = bars_[static_cast<size_t>(i)])
            bar->setFastProgress(profile[static_cast<size_t>(i)]);
    // The rating is shown as a whole number, with halves rounded away from zero: 72.5 reads 73.
    if (auto rating = skin_->getChild<rt::TextField>("zhishuTxt"))
        rating->setHtmlText(
            StringUtil::setColor(LanguageConfig::getMsg(780) + "：", "#FFC600") +
            StringUtil::setColor(std::to_string(static_cast<long long>(std::llround(profile[BARS]))),
                                 "#FFFFFF"));
    for (int i = 0; i < FATES; ++i) {
        const auto& fate = fates_[static_cast<size_t>(i)];
        if (!fate) continue;
        // An empty list reads as one empty id, which names no fate.
        const bool has = row && static_cast<size_t>(i) < row->relationId.size();
        // With two fate ids, items 0 and 1 get their rows and the rest get null. Null has to be
        // passed as well, or an item would keep the fate of the entry shown before.
        fate->update(has ? MateRelationTable::getTableVO(row->relationId[static_cast<size_t>(i)]) : nullptr);
    }
}
