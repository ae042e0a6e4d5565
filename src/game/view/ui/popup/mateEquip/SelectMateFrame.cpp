/*
 * Offers the partners who can take the bag piece in MateEquipData::currentSelectMateEquVO and puts
 * it on the one confirmed. onCell() keeps both the partner and the piece the page found on him in
 * that slot, and confirm() uses the second to decide whether to ask before wear() sends the
 * request. The static field is read when the list is filled and again when the request goes, so it
 * has to name the same piece throughout.
 */
#include "game/view/ui/popup/mateEquip/SelectMateFrame.h"

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/SelectMateFrameTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int WEAPON = 14;

}  // namespace

SelectMateFrame::SelectMateFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : MateEquPopup(parent, Config::ASSET_UI_URL + "partnerEquip.skn", SKIN, "selectMateMc",
                   TouchList::tileClass<SelectMateFrameTile>()) {
    load();
}

std::vector<std::shared_ptr<PartnerVO>> SelectMateFrame::candidates() {
    const auto& piece = MateEquipData::currentSelectMateEquVO;
    const MateEquipTableVO* row = piece ? MateEquipTable::getTableVO(piece->tableId) : nullptr;
    // No piece, or a piece without a table row, gives an empty list rather than the whole roster.
    if (!row) return {};
    // A weapon's minor type serves as the skill to look for: a row of main type 14 and minor type
    // 2 lists what selectMateOfSkill(2) returns.
    if (row->mainType == WEAPON) return PartnerData::selectMateOfSkill(row->minorType);
    return PartnerData::data;
}

void SelectMateFrame::fill() {
    std::vector<rt::Value> entries;
    for (const auto& vo : candidates()) entries.emplace_back(vo);
    list_->update(pages(entries, SelectMateFrameTile::TILE_ALL_NUM));
}

// Both pointers go together, since a selectedWears_ left behind would make confirm() ask about a
// piece that belongs to another partner.
void SelectMateFrame::clearSelection() {
    selected_.reset();
    selectedWears_.reset();
    MateEquPopup::clearSelection();
}

void SelectMateFrame::onCell(MateEquPageTile& tile, int index) {
    clearSelection();
    auto* page = dynamic_cast<SelectMateFrameTile*>(&tile);
    if (!page) return;
    selected_ = page->getData(index);
    // This is the piece found when the cell was drawn; it is not looked up anew at the tap.
    selectedWears_ = page->getMateEquVO(index);
    if (selected_) markCell(tile.cell(index));
}

bool SelectMateFrame::onButton(const std::string& name) {
    if (name == "confirmBtn") {
        confirm();
        return true;
    }
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<SelectMateFrame>());
        return true;
    }
    return false;
}

void SelectMateFrame::confirm() {
    if (!selected_) {
        Message::show(LanguageConfig::getMsg(MSG_CHOOSE));
        return;
    }
    if (!selectedWears_) {
        wear();
        return;
    }
    const MateEquipTableVO* row = MateEquipTable::getTableVO(selectedWears_->tableId);
    // A worn piece without a table row still brings up the question, only with an empty name in
    // it.
    const std::string worn = row ? UiConfig::qualityText(row->name, row->quality) : std::string();
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_WEARS), StringUtil::Markup{worn},
                                         LanguageConfig::markup(MSG_REPLACE)),
                     [this](bool ok, std::optional<bool>) {
                         if (ok) wear();
                     });
}

// The popup stays behind the busy indicator until the reply, whatever it says.
void SelectMateFrame::wear() {
    // The indicator starts before the request so that the callback has a done to call. That
    // callback does not use this and hides the popup by its class.
    auto done = BusyReply::begin(0);
    MateEquipData::fix(selected_, MateEquipData::currentSelectMateEquVO, [done] {
        done();
        PopupLayer::hide(FrameClass::of<SelectMateFrame>());
    });
}
