#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class IconBitmap;
class Touch;
// The layer popup of one partner (PartnerFrame::popLayerData): where it
// stands on the five layers, the bonus its layer and step hold, and what the
// next step costs in will stones and partner level; its one action raises
// the partner by one step. Hosted by the popup layer and opened only from
// the partner window, whose skin movie holds its class.
class PartnerLayerFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.LayerMc";
    static constexpr int LAYERS = 5;
    // Colour -> the message of its name.
    static inline const std::map<int, int> SOUL{{2, 901}, {3, 902}, {4, 903}, {5, 904}, {6, 905}};
    // Layer -> the message of its name.
    static inline const std::map<int, int> LAYER{{1, 906}, {2, 907}, {3, 908}, {4, 909}, {5, 910}};

    explicit PartnerLayerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerLayerFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // The next step's cost as last drawn: colour and count; 0 and 0 for none.
    std::pair<int, int> needWill() const { return needWill_; }

private:
    void drawContent();
    void onClick(const rt::Value& target);
    void upgrade();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<IconBitmap> icon_;
    std::pair<int, int> needWill_{0, 0};
};
