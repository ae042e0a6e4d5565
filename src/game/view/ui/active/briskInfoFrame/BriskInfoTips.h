#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/tips/BaseTips.h"
#include "runtime/value/Value.h"

class EnergeRewTableVO;
class EnergeVO;
class ItemTableVO;
class LoginContinuousTableVO;
class Touch;

// The prize and task tooltip of the reward screens, by what it is shown for:
// - an activity task: its description and a go button that closes the reward
//   window and opens the screen where the task is done;
// - an activity box: its content item's name and text and a claim button,
//   live while the box can be claimed;
// - a continuous-sign prize: the count of sign-ins and the prizes' texts;
// - a VIP gift (an item row): the item's name and text and a claim button,
//   live only when the opener says the gift can be claimed; the claim runs
//   the gift's own tests again (level, already taken, ingots) before it asks
//   the server.
//
// Each opener keeps an instance of its own; the tips manager shows one
// tooltip at a time and hides it at a press outside it.
class BriskInfoTips : public BaseTips {
public:
    static constexpr std::string_view GET_BTN_CLASS = "asset.ui.GetPrizeBtn";
    static constexpr std::string_view GO_BTN_CLASS = "asset.ui.GoBtn";
    static constexpr int MSG_NO_GUILD = 568, MSG_SIGN_BOX = 697, MSG_DONE = 1248, MSG_OPENS_AFTER = 1252;
    // The arena task's go button waits for the arena building.
    static constexpr int ARENA_TASK = 8, ARENA_BUILDING = 10;
    static constexpr int MSG_TAKEN = 695, MSG_LEVEL_LOW = 696, MSG_CLAIMED = 1262, MSG_WRONG_LEVEL = 1280;
    // type: 1 the level gift bought with ingots, 0 the free daily gift.
    static constexpr int PAID_GIFT = 1, DAILY_GIFT = 0;

    BriskInfoTips();
    ~BriskInfoTips() override;

    void show(int x, int y, const std::shared_ptr<ItemTableVO>& data, bool isLeft = false,
              bool isShow = false, int vipLv = 0, int type = 0);
    void show(int x, int y, const std::shared_ptr<EnergeVO>& task, bool isLeft = false);
    void show(int x, int y, const std::shared_ptr<EnergeRewTableVO>& box, bool isLeft = false);
    void show(int x, int y, const std::shared_ptr<LoginContinuousTableVO>& prize, bool isLeft = false);

    // The go button's way to a task's screen by its link kind; the reward
    // window closes first, so a refused go still closes it.
    static void goTo(int link);
    static void claimBox(int boxId);

    const std::shared_ptr<rt::DisplayObject>& getBtn() const { return getBtn_; }
    const std::shared_ptr<rt::DisplayObject>& goBtn() const { return goBtn_; }
    bool claimEnabled() const { return enabled_; }
    // The claim, with its tests; public for the screens that test it.
    void claimVipPrize();

private:
    enum class Kind { VIP_GIFT, TASK, BOX, SIGN };

    void addWrapped(std::string_view text);
    void addButton(const std::shared_ptr<rt::DisplayObject>& button, bool enabled);
    void place(int x, int y, bool isLeft);
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::shared_ptr<rt::DisplayObject> getBtn_;
    std::shared_ptr<rt::DisplayObject> goBtn_;
    Kind kind_ = Kind::VIP_GIFT;
    int link_ = 0;
    int boxId_ = 0;
    std::shared_ptr<Touch> touch_;
    int vipLv_ = 0;
    int type_ = 0;
    bool enabled_ = false;
};
