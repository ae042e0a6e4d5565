/*
 * Lists the bag pieces that fit one equipment slot and requests that the chosen one be put on. The
 * slot is described by static fields of MateEquipData, which have to be set before the popup
 * opens: the piece to replace, the main and minor type, and the partner id for a free slot. fill()
 * pages what candidates() returns, onCell() records the tapped piece and shows its tooltip, and
 * confirm() passes it on to wear(), at once or after a yes to the replacement question.
 */
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"

#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrameTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/EquipTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int WEAPON = 14;

}  // namespace

SelectEquFrame::SelectEquFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : MateEquPopup(parent, Config::ASSET_UI_URL + "partner.skn", SKIN, "selectEquMc",
                   TouchList::tileClass<SelectEquFrameTile>()) {
    tips_ = std::make_shared<EquipTips>();
    load();
}

std::vector<std::shared_ptr<MateEquVO>> SelectEquFrame::candidates() {
    std::vector<std::shared_ptr<MateEquVO>> out;
    for (const auto& goods : BagData::data) {
        auto vo = std::dynamic_pointer_cast<MateEquVO>(goods);
        // The cast gives null for bag goods of another class, so these drop out together with the
        // piece being replaced and the temporary ones.
        if (!vo || vo == MateEquipData::currentSelectMateEquVO || vo->state == GoodsVO::TEMPORARY) continue;
        const MateEquipTableVO* row = MateEquipTable::getTableVO(vo->tableId);
        if (!row || row->mainType != MateEquipData::mainType) continue;
        // Only weapons are held to the minor type: with 14 and 2 asked for, a row of 14 and 3 is
        // skipped, while for another main type the minor type is not compared.
        if (row->mainType == WEAPON && row->minorType != MateEquipData::minorType) continue;
        out.push_back(vo);
    }
    return out;
}

void SelectEquFrame::fill() {
    std::vector<rt::Value> entries;
    for (const auto& vo : candidates()) entries.emplace_back(vo);
    list_->update(pages(entries, SelectEquFrameTile::TILE_ALL_NUM));
}

void SelectEquFrame::clearSelection() {
    selected_.reset();
    MateEquPopup::clearSelection();
}

void SelectEquFrame::onCell(MateEquPageTile& tile, int index) {
    // Clearing first means that a tap on a cell without a piece leaves nothing selected, and
    // confirm() then asks for a choice.
    clearSelection();
    auto* page = dynamic_cast<SelectEquFrameTile*>(&tile);
    selected_ = page ? page->getData(index) : nullptr;
    auto cell = tile.cell(index);
    if (!selected_ || !cell) return;
    const auto [x, y] = designPoint(*cell);
    tips_->show(selected_, x, y, EquipTips::PLAIN);
    markCell(cell);
}

bool SelectEquFrame::onButton(const std::string& name) {
    if (name == "confirmBtn") {
        confirm();
        return true;
    }
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<SelectEquFrame>());
        return true;
    }
    return false;
}

void SelectEquFrame::confirm() {
    if (!selected_) {
        Message::show(LanguageConfig::getMsg(MSG_CHOOSE));
        return;
    }
    // A copy of the pointer, which the callback also keeps, so the answer applies to the piece
    // asked about even if the static field has changed since.
    const auto replaced = MateEquipData::currentSelectMateEquVO;
    if (!replaced) {
        wear(MateEquipData::currentMateId);
        return;
    }
    NormalWarn::show(LanguageConfig::getMsg(MSG_REPLACE), [this, replaced](bool ok, std::optional<bool>) {
        if (ok) wear(replaced->mateId);
    });
}

// The popup goes at once; the reply's toast and the pushes tell the rest.
void SelectEquFrame::wear(int mateId) {
    const auto piece = selected_;
    auto done = BusyReply::begin(0);
    // The callback holds only done and not this, because the popup is hidden below without waiting
    // for the reply.
    MateEquipData::fix(PartnerData::getPartner(mateId), piece, [done] { done(); });
    TipsManager::hide();
    PopupLayer::hide(FrameClass::of<SelectEquFrame>());
}
