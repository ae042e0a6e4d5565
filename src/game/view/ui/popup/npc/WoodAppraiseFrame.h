#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The appraisal after a fight against the training dummy: the damage the
// player's side dealt in all and per round, from the fight that ended last.
class WoodAppraiseFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.wood.appraiseDialog";
    static constexpr int ALL_MSG = 1169, ROUND_MSG = 1170;

    explicit WoodAppraiseFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

protected:
    void draw() override;
    int portraitId() const override;
    bool onButton(std::string_view name) override;
    void close() override;
};
