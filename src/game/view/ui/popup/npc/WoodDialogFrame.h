#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The training dummy's dialog: its portrait and text, and a fight against
// it on the arena background, after which the appraisal of the damage
// dealt shows whatever the result. The busy backdrop of the fight request
// goes when the fight starts, or after FIGHT_START_TIME_OUT_MS when it does
// not, so a refused request cannot leave the world blocked.
class WoodDialogFrame : public BaseNpcDialog {
public:
    static constexpr double FIGHT_START_TIME_OUT_MS = 15000;

    // The dummy's record [portrait id, text, name], or null values.
    static int woodPortrait();

    explicit WoodDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~WoodDialogFrame() override;

protected:
    void draw() override;
    int portraitId() const override;
    std::string portraitName() const override;
    bool onButton(std::string_view name) override;
    void close() override;

private:
    void fight();
    void onFightStart(const rt::Value&);
    void onFightOver(const rt::Value&);
    void onTimeOut();
    void stopWaiting();

    std::optional<uint64_t> timer_;
};
