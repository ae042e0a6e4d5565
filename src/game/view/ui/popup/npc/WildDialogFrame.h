#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The dialog of a wild monster: its portrait, level, strength and text, and
// the attack. The server decides the attack: a refusal code gets its
// notice; an accepted attack is followed by the fight and, when won, the
// prizes' fly-up. A lost or drawn fight ends with the defeat advice.
class WildDialogFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.npc.WildDialog";
    static constexpr int LV_MSG = 272, SCORE_MSG = 673;
    static constexpr int NO_MONSTER_MSG = 1168, NOT_NOW_MSG = 395, FIGHTING_MSG = 396;

    static std::string URL();

    explicit WildDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~WildDialogFrame() override;

protected:
    void draw() override;
    int portraitId() const override;
    std::string portraitName() const override;
    bool onButton(std::string_view name) override;
    void close() override;

private:
    void attack();
    void sendAttack(double x, double y);
    void onAttack(const rt::Value& reply);
    void onPrizes(const rt::Value& prizes);
    void onFightOver(const rt::Value& result);
};
