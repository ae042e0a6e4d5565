#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/fight/FightInfo.h"
#include "game/view/fight/overlay/Dice.h"
#include "game/view/fight/overlay/RoleInfo.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The any-dice popup of the dice panel: the player picks the face instead of
// rolling. Six face buttons count the roles that could use each face; five
// role rows show, for the chosen face, each living role's skill and
// readiness. Confirming pays with an any-dice item when the player holds
// one (the server takes it), otherwise with ingots at the any-dice price,
// which are taken off the player's mirrored ingots at once, before the
// server answers; the server's pushes correct them. The chosen face goes to
// the panel as "fight_frame_play_any_dice".
//
// The rows are the viewer's side's living roles, the player first, then the
// other players, then the partners, each group strongest first; a side with
// more than five living roles shows its first five.
class AnyDiceFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.fightMc.AnyDiceFrame";
    static constexpr int DICE_NUM = 6;
    static constexpr int ROLE_NUM = 5;
    static constexpr int NO_ITEM_MSG = 381, SPEND_MSG = 382, NO_RMB_MSG = 99995;

    // The player ticked "do not ask again" for the ingot confirmation; it
    // lasts until the process ends.
    static inline bool isNotPrompt = false;

    explicit AnyDiceFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~AnyDiceFrame() override;

    void show();
    void hide();
    void align();

    int selectDiceId = 1;
    bool isShowing() const { return showing_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const RoleInfo& role(size_t i) const { return *roles_[i]; }
    const Dice& dice(size_t i) const { return *dices_[i]; }
    // The viewer's living roles in row order, at most ROLE_NUM.
    static std::vector<std::shared_ptr<FightRoleBaseVO>> rowRoles();

private:
    void onClick(const rt::Value& target);
    void select(int face);
    void drawRoles();
    void confirm();
    void payWithIngots();
    static const FightInfo::Team* viewerTeam();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    std::vector<std::unique_ptr<Dice>> dices_;
    std::vector<std::shared_ptr<RoleInfo>> roles_;
    bool showing_ = false;
};
