#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class PartnerFrame;
class PartnerList;
class PartnerTraitEquipFrame;
class PartnerTraitHarvestFrame;
class PartnerVO;
class Touch;
class TrainFrame;
// The partner window: the roster list beside four tabs, the partner panel,
// training and the two trait tabs; the training and trait tabs open with
// their functions. Opened by "ui_active_open" with its class from the main
// bar, a scripted open-screen step and a link; one instance lives for the
// process, built when its skin movie has loaded, and every show opens on the
// partner tab.
class PartnerMainFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.PartnerMainMc";
    static constexpr std::string_view SKIN_FILE = "partner.skn";
    static constexpr int HELP_PARTNER = 122001;
    static constexpr int HELP_OTHER = 122002;
    enum Tab { PARTNER = 1, TRAIN = 2, TRAIT_EQUIP = 3, TRAIT_HARVEST = 4 };

    explicit PartnerMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerMainFrame() override;

    void align() override;

    static std::string skinUrl();

    int iType() const { return iType_; }
    const std::shared_ptr<PartnerList>& partnerList() const { return partnerList_; }
    const std::shared_ptr<PartnerFrame>& partnerFrame() const { return partnerFrame_; }
    const std::shared_ptr<TrainFrame>& trainFrame() const { return trainFrame_; }
    const std::shared_ptr<PartnerTraitEquipFrame>& traitEquipFrame() const { return traitEquipFrame_; }
    const std::shared_ptr<rt::DisplayObject>& helpLight() const { return lightMc; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void switchTab(const std::string& target);
    void hideTab(int type);
    void drawLocks(const rt::Value& funId = {});
    void showHelp();
    void removeLight();
    void onCleanPrevTile(const rt::Value& vo);
    std::shared_ptr<rt::MovieClip> tabClip(std::string_view name) const;

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PartnerList> partnerList_;
    std::shared_ptr<PartnerFrame> partnerFrame_;
    std::shared_ptr<TrainFrame> trainFrame_;
    std::shared_ptr<PartnerTraitEquipFrame> traitEquipFrame_;
    std::shared_ptr<PartnerTraitHarvestFrame> traitHarvestFrame_;
    std::shared_ptr<rt::DisplayObject> lightMc;
    std::string flagTagBtn = "partnerTagBtn";
    int iType_ = PARTNER;
    bool isLight = true;
};
