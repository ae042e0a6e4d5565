#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/FriendHerbalGardenVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;

// The money tree of the garden on view: its watering bar, the bubble of the
// action open now (water, or pick on the own tree) and the watering and
// shaking animations.
class CashCowFrame : public rt::Object {
public:
    static constexpr EventName RMB_ROLL = "garden_rmb_roll";
    enum Action { NONE = 0, WATER = 1, PICK = 2 };
    static constexpr int WATERED_MSG = 757;
    static constexpr int INTIMACY_MSG = 758;
    static constexpr int LIMIT_MSG = 759;
    static constexpr int ALREADY_MSG = 760;

    explicit CashCowFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~CashCowFrame() override;

    // The friend's tree, or the own one when vo is null.
    void update(std::shared_ptr<FriendHerbalGardenVO> vo);
    void clickBtn();
    void clear();

    int action() const { return action_; }
    // The own tree's action by the garden's counts.
    static int ownAction();

private:
    void setAction(int action);
    void water();
    void pick();
    void play(int treeFrame, bool thenRoll);
    void onFrame(const rt::Value&);
    void tappable(bool on);

    std::shared_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> bubble_;
    std::shared_ptr<rt::MovieClip> tree_;
    std::shared_ptr<rt::DisplayObjectContainer> irrigate_;
    std::unique_ptr<BaseProgressBar> bar_;
    int uid_ = 0;
    int action_ = NONE;
    bool rollAtEnd_ = false;
    bool watching_ = false;
};
