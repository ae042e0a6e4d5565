#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BuffDrugTips;
class PopupSkinLoad;
class Touch;

// One of the two small icons under the head frame: the drug icon (kind 1),
// shown while any buff drug is in effect, and the HP-bag icon (kind 2),
// always shown with the heads-up display. A tap opens the icon's tooltip
// under it.
//
// The fixed layer makes both once and owns them; it shows them on its start,
// hides them on its stop, and hides the drug icon on the drug model's
// "buff_drug_data_hide_drug_icon", after which the icon no longer follows
// the drug list until the next show. Before the movie "buffIcon" is in,
// show, hide and align do nothing.
class BuffDrugIcon : public rt::Object {
public:
    static constexpr int DRUG = 1;
    static constexpr int HP_BAG = 2;
    static constexpr std::string_view DRUG_CLASS = "asset.ui.BuffIcon";
    static constexpr std::string_view HP_BAG_CLASS = "asset.ui.BuffIcon2";

    BuffDrugIcon(rt::DisplayObjectContainer& parent, int type = DRUG);
    ~BuffDrugIcon() override;

    static std::string skinUrl();

    void align();
    void show();
    void hide(const rt::Value& = rt::Value());

    int type() const { return type_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<BuffDrugTips>& tips() const { return tips_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void update(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);

    rt::DisplayObjectContainer* parent_;
    int type_;
    int offsetX_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BuffDrugTips> tips_;
};
