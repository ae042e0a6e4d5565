#pragma once

#include <memory>
#include <string>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/view/ui/active/smithy/SmithyTab.h"

class EquQualityUpTableVO;

namespace smithy {

// The gild tab: raises the quality of one piece of the player's equipment a
// star step at a time with gild stones (13001 and 13002 count together).
// It shows the next step's success rate with the VIP bonus and the stones it
// needs, the attributes now and at one quality higher, and a bar of the five
// star steps. Every gild may fail; the server decides.
class GildFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.GildMc";
    static constexpr int MSG_SUCCESS = 970;
    static constexpr int MSG_FAIL = 971;
    static constexpr double STAR_STEP = 0.2;

    explicit GildFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void update() override;
    void clickGildBtn();

    const EquQualityUpTableVO* equQualityUpTableVO = nullptr;
    // The piece's quality when the last gild was sent, so that a step from
    // quality 2 fills the bar before it empties.
    int prevQuality = 0;

    const BaseProgressBar& bar() const { return bar_; }

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    void drawBar(const EquVO& equ);
    void drawAttributes(const EquVO& equ);
    void drawBottom(const EquVO& equ);

    BaseProgressBar bar_;
};

}  // namespace smithy
