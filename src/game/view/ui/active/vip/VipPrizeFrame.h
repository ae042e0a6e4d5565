#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/MovieClip.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BriskInfoTips;
class IconPic;
class Touch;

// One gift pane of a VIP level page: type 1 the gift bought once with
// ingots, type 0 the free daily gift (simplified edition). A gift-bag
// picture by level, the gift's name (with its price while not bought), the
// taken look on frame 2, and on a tap the gift tip with its claim button.
class VipPrizeFrame : public rt::Object {
public:
    static constexpr std::string_view SELECT_CLASS = "asset.ui.active.rewardMc.BriskMc.selectMc";
    static constexpr int PAID = 1, FREE = 0;
    static constexpr int MSG_ONLY = 1057, MSG_INGOTS = 273;
    static constexpr int OPEN_FRAME = 1, TAKEN_FRAME = 2;

    VipPrizeFrame(const std::shared_ptr<rt::MovieClip>& skin, int type);
    ~VipPrizeFrame() override;

    // The gift-bag picture of a level.
    static int iconOf(int lv);
    // Whether the tip's claim button is live for level v.
    static bool canClaim(int type, int v);

    void updateFrame(int lv);
    void show();
    void hide();

    const int vipPrizeType;
    int lv = 0;
    std::shared_ptr<rt::MovieClip> skin;
    const std::shared_ptr<BriskInfoTips>& tips() const { return tips_; }
    bool highlighted() const;

private:
    void setName(const std::string& text);
    void onClick(const rt::Value& target);

    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<rt::DisplayObject> select_;
    std::shared_ptr<BriskInfoTips> tips_;
    std::shared_ptr<Touch> touch_;
};
