/*
 * Lets the player pick pieces to feed to the eater, keeps the picks with their experience total,
 * and sends the merge after one or two questions. Each opening runs fill, which draws the eater
 * and pages its candidates; taps then toggle entries in chosen_, a map keyed by ServerId that the
 * tiles read for their ticks. merge asks, send registers for the data update and starts the
 * request, and onMerged clears the picks and fills the popup again. chosen_, total_ and the ticks
 * must change together.
 */
#include "game/view/ui/popup/mateEquip/MergerFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "game/view/ui/popup/mateEquip/MergerFrameTile.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrameTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/EquipTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BAR_TWEEN_MS = 200;

}  // namespace

MergerFrame::MergerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : MateEquPopup(parent, Config::ASSET_UI_URL + "partner.skn", SKIN, "victimListMc",
                   TouchList::tileClass<MergerFrameTile>()) {
    // The tips are made before load, because load may build and show the popup at once.
    tips_ = std::make_shared<EquipTips>();
    load();
}

MergerFrame::~MergerFrame() {
    // A merge may still be waiting for its update, so the listener is taken off here, or the event
    // would reach a destroyed popup.
    EventManager::removeEventListener(MateEquipData::UPDATE, rt::listener(this, &MergerFrame::onMerged));
}

std::vector<std::shared_ptr<MateEquVO>> MergerFrame::candidates(const std::shared_ptr<MateEquVO>& eater) {
    std::vector<std::shared_ptr<MateEquVO>> out;
    const MateEquipTableVO* own = eater ? MateEquipTable::getTableVO(eater->tableId) : nullptr;
    if (!own) return out;
    for (const auto& goods : BagData::data) {
        auto vo = std::dynamic_pointer_cast<MateEquVO>(goods);
        // Goods that are no partner equipment, the eater itself and pieces in the TEMPORARY state
        // are left out.
        if (!vo || vo->ServerId == eater->ServerId || vo->state == GoodsVO::TEMPORARY) continue;
        const MateEquipTableVO* row = MateEquipTable::getTableVO(vo->tableId);
        // Both types must match the eater's table row; a piece without a row cannot be compared
        // and is skipped.
        if (row && row->mainType == own->mainType && row->minorType == own->minorType) out.push_back(vo);
    }
    return out;
}

// One rare piece alone gives MSG_ONE_RARE. A rare piece together with a common one already gives
// MSG_SOME_RARE, as the size of the whole choice decides, not the number of rare pieces.
int MergerFrame::questionOf(const std::map<int, std::shared_ptr<MateEquVO>>& chosen) {
    const auto rare = std::count_if(chosen.begin(), chosen.end(),
                                    [](const auto& entry) { return entry.second->quality >= RARE_QUALITY; });
    if (rare == 0) return MSG_NONE_RARE;
    return chosen.size() == 1 ? MSG_ONE_RARE : MSG_SOME_RARE;
}

// Runs once, from the first fill, since it needs the skin and the list's tiles. The built_ flag is
// this class's own and separate from the base's list of popups.
void MergerFrame::build() {
    built_ = true;
    bar_ = std::make_shared<BaseProgressBar>();
    if (auto barMc = skin_->getChild<rt::DisplayObjectContainer>("barMc"))
        bar_->setup(barMc->getChildByName("bar"), BAR_TWEEN_MS);
    if (auto eaterMc = skin_->getChild<rt::DisplayObjectContainer>("eaterMc")) {
        eaterMc->setMouseChildren(false);
        eaterIcon_ = std::make_shared<MateEquIcon>(eaterMc);
    }
    // Each tile gets the address of chosen_ rather than a copy, so later picks show without
    // handing it over again. This must happen before the list's first update, which draws the
    // ticks.
    for (const auto& tile : list_->tileList)
        if (auto page = std::dynamic_pointer_cast<MergerFrameTile>(tile)) page->chosen = &chosen_;
}

void MergerFrame::fill() {
    if (!built_) build();
    // With no current eater set, the one from the last fill is kept. Without either, the popup
    // stays undrawn.
    if (MateEquipData::currentEaterMateEquVO) eater_ = MateEquipData::currentEaterMateEquVO;
    if (!eater_) return;
    drawEater();
    std::vector<rt::Value> entries;
    for (const auto& vo : candidates(eater_)) entries.emplace_back(vo);
    list_->update(pages(entries, MergerFrameTile::TILE_ALL_NUM));
}

void MergerFrame::drawEater() {
    const MateEquipTableVO* row = MateEquipTable::getTableVO(eater_->tableId);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(row ? UiConfig::qualityText(row->name, eater_->quality) : std::string());
        UiConfig::setTextFont(*name);
    }
    if (eaterIcon_) eaterIcon_->baseIcon.setIcon(row ? row->quality : eater_->quality, row ? row->icon : 0);
    // A top level (no experience to fill) shows a full bar.
    const double need = row ? row->needExp : 0;
    // 30 experience out of 120 needed gives 0.25, and anything above the need is held at 1. The
    // test for need also avoids a division by zero, and a missing table row shows a full bar as
    // well.
    bar_->setProgress(need > 0 ? std::clamp(eater_->exp / need, 0.0, 1.0) : 1.0);
}

void MergerFrame::setTotal(int total) {
    total_ = total;
    if (auto exp = skin_->getChild<rt::TextField>("expTxt")) exp->setText(std::to_string(total_));
}

// This popup marks cells through the icon's own select state, so the override resets that icon and
// leaves the base's marker unused.
void MergerFrame::clearSelection() {
    if (marked_) marked_->isSelect(false);
    marked_.reset();
}

void MergerFrame::forgetChoice() {
    chosen_.clear();
    // Emptying chosen_ redraws nothing, so the ticks are taken off the icons of every tile by
    // hand.
    for (const auto& tile : list_->tileList)
        if (auto page = std::dynamic_pointer_cast<MergerFrameTile>(tile))
            for (int i = 0; i < page->cellCount(); ++i)
                if (auto icon = page->getMateEquIcon(i)) icon->isFlag(false);
    clearSelection();
    setTotal(0);
}

void MergerFrame::hide() {
    // The list exists only once the skin is in, so before that there is no choice to forget.
    if (skin_) forgetChoice();
    MateEquPopup::hide();
}

void MergerFrame::onCell(MateEquPageTile& tile, int index) {
    clearSelection();
    auto* page = dynamic_cast<MergerFrameTile*>(&tile);
    const auto vo = page ? page->getData(index) : nullptr;
    const auto icon = page ? page->getMateEquIcon(index) : nullptr;
    if (!vo || !icon) return;
    marked_ = icon;
    icon->isSelect(true);
    // erase returns 1 for a piece that was chosen, so a second tap takes it out again. With a
    // piece worth 50, a total of 120 becomes 170 on the first tap and 120 on the second.
    if (chosen_.erase(vo->ServerId)) {
        icon->isFlag(false);
        setTotal(total_ - MateEquipData::getExpNumByOne(vo));
        TipsManager::hide();
        return;
    }
    chosen_[vo->ServerId] = vo;
    icon->isFlag(true);
    setTotal(total_ + MateEquipData::getExpNumByOne(vo));
    if (auto cell = tile.cell(index)) {
        const auto [x, y] = designPoint(*cell);
        tips_->show(vo, x, y, EquipTips::VICTIM);
    }
}

// Returning true ends the climb through the tapped part's ancestors; false lets the base try the
// next parent.
bool MergerFrame::onButton(const std::string& name) {
    if (name == "mergeBtn") {
        clearSelection();
        merge();
        return true;
    }
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<MergerFrame>());
        return true;
    }
    if (name == "eaterMc") {
        clearSelection();
        if (!eater_ || !eaterIcon_) return true;
        // eaterIcon_ is made only when build found eaterMc, so the part looked up here exists.
        const auto [x, y] = designPoint(*skin_->getChildByName("eaterMc"));
        tips_->show(eater_, x, y, EquipTips::PLAIN);
        // The eater's icon shares marked_ with the cells, so at most one of them is shown as
        // selected.
        marked_ = eaterIcon_;
        eaterIcon_->isSelect(true);
        return true;
    }
    return false;
}

// Nothing is sent without a yes to the first question; a second one follows only when checkExpOver
// reports an overflow. A no at either point keeps the choice as it is.
void MergerFrame::merge() {
    if (chosen_.empty()) {
        Message::show(LanguageConfig::getMsg(MSG_CHOOSE));
        return;
    }
    NormalWarn::show(LanguageConfig::getMsg(questionOf(chosen_)), [this](bool ok, std::optional<bool>) {
        if (!ok) return;
        if (!MateEquipData::checkExpOver(eater_, chosen_)) {
            send();
            return;
        }
        NormalWarn::show(LanguageConfig::getMsg(MSG_OVERFLOW), [this](bool again, std::optional<bool>) {
            if (again) send();
        });
    });
}

// A refused merge keeps the choice; the wait for the fed piece's push stays,
// and the next push redraws the screen.
void MergerFrame::send() {
    BusyReply::wait(MateEquipPack::eventOf(MateEquipPack::MATE_EQU_EATER), nullptr, 0);
    // The listener is in place before the merge starts, so an update raised during the call is not
    // missed.
    EventManager::addEventListener(MateEquipData::UPDATE, rt::listener(this, &MergerFrame::onMerged));
    MateEquipData::merge(eater_, chosen_);
}

void MergerFrame::onMerged(const rt::Value&) {
    // The listener removes itself first, so later updates of the partner equipment do not clear a
    // new choice.
    EventManager::removeEventListener(MateEquipData::UPDATE, rt::listener(this, &MergerFrame::onMerged));
    if (!skin_) return;
    // The choice is forgotten before fill, or the redrawn cells would look up their ticks in the
    // old one.
    forgetChoice();
    fill();
}
