#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"

class IconBitmap;
class MateRecruitTableVO;
// One row of the roster list: the partner's portrait and the portraits of
// its aiders, name, level, strength, weapon kind and tendency marks, whether
// it aids, whether it stands in the formation in use, and the highlight of
// the selected partner. The list recycles tiles as it scrolls, so the
// highlight follows selectServerId, a partner, never a tile.
class PartnerTile : public RecordTile<PartnerVO, rt::DisplayObjectContainer> {
public:
    static constexpr std::string_view BATTLE_SELECT = "asset.ui.active.partner.BattleSelectMc";
    static constexpr std::string_view NO_BATTLE_SELECT = "asset.ui.active.partner.NoBattleSelectMc";
    static constexpr int AID_SEATS = 5;

    // The highlighted partner's serverId; 0 for none.
    static inline int selectServerId = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void select();
    void removeSelect();
    // The formation look and the highlight again, after a ready change.
    void updateReadyBattle();

    const std::shared_ptr<PartnerVO>& vo() const { return vo_; }

private:
    const MateRecruitTableVO* tableVO_ = nullptr;
    int avatarIconId = 0;
    // 0 the partner's portrait, 1 to 5 its aiders'.
    std::array<std::shared_ptr<IconBitmap>, AID_SEATS + 1> portraits;
    std::shared_ptr<rt::MovieClip> battleSelect;
    std::shared_ptr<rt::MovieClip> noBattleSelect;
};
