#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/ui/popup/mateEquip/MateEquPopup.h"

class MateEquVO;
class PartnerVO;

// The popup that puts a bag piece on a partner: every partner (for a weapon
// only those of its weapon skill) in pages of fifteen; confirm on a partner
// who wears a piece of that kind asks first, then the piece goes on and the
// popup closes with the reply.
//
//     MateEquipData::currentSelectMateEquVO = piece;
//     PopupLayer::show(FrameClass::of<SelectMateFrame>());
class SelectMateFrame : public MateEquPopup {
public:
    static constexpr const char* SKIN = "asset.ui.active.partner.SelectMateEquipMc";
    static constexpr int MSG_CHOOSE = 924;
    static constexpr int MSG_WEARS = 870;
    static constexpr int MSG_REPLACE = 871;

    explicit SelectMateFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    // The partners the piece in MateEquipData may go on, in roster order.
    static std::vector<std::shared_ptr<PartnerVO>> candidates();

    const std::shared_ptr<PartnerVO>& selected() const { return selected_; }

protected:
    void fill() override;
    void onCell(MateEquPageTile& tile, int index) override;
    bool onButton(const std::string& name) override;
    void clearSelection() override;

private:
    void confirm();
    void wear();

    std::shared_ptr<PartnerVO> selected_;
    std::shared_ptr<MateEquVO> selectedWears_;
};
