#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/ui/popup/mateEquip/MateEquPopup.h"

class EquipTips;
class MateEquVO;

// The popup that fills a partner's slot from the bag: the loose pieces of
// the slot's kind (a weapon only of the partner's weapon skill) in pages of
// fifteen; confirm puts the chosen one on, into the free slot the partner
// panel named, or in place of the worn piece whose tooltip asked to swap.
// The popup closes as the request goes; the pieces move with the pushes.
//
//     MateEquipData::currentSelectMateEquVO = worn;   // null for a free slot
//     MateEquipData::mainType = ...; MateEquipData::minorType = ...;
//     PopupLayer::show(FrameClass::of<SelectEquFrame>());
class SelectEquFrame : public MateEquPopup {
public:
    static constexpr const char* SKIN = "asset.ui.active.partner.MateEquipMc";
    static constexpr int MSG_CHOOSE = 869;
    static constexpr int MSG_REPLACE = 868;

    explicit SelectEquFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    // The loose pieces that fit the slot named in MateEquipData, in bag order.
    static std::vector<std::shared_ptr<MateEquVO>> candidates();

    const std::shared_ptr<MateEquVO>& selected() const { return selected_; }

protected:
    void fill() override;
    void onCell(MateEquPageTile& tile, int index) override;
    bool onButton(const std::string& name) override;
    void clearSelection() override;

private:
    void confirm();
    void wear(int mateId);

    std::shared_ptr<MateEquVO> selected_;
    std::shared_ptr<EquipTips> tips_;
};
