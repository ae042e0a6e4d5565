#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/FriendHerbalGardenVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class GoldRoll;

// The plot of the garden on view: the plants, the farmer, the countdown to
// ripeness and the action bubble (steal or help in a friend's garden, reap
// or plant in the own one), and the promotion bubble of the own farmer.
class GardenFrame : public rt::Object {
public:
    static constexpr EventName DRUGS_ROLL = "garden_drugs_roll";
    static constexpr int PLANT_FUN = 20501;
    enum State { STEAL = 1, HELP = 2, REAP = 3, PLANT = 4 };

    static constexpr int STEAL_GAIN_MSG = 99991;
    static constexpr int HERBS_MSG = 321;
    static constexpr int HELPED_MSG = 771;
    static constexpr int INTIMACY_MSG = 758;
    static constexpr int PROMOTE_ASK_MSG = 428;
    static constexpr int PROMOTE_MSG = 761;

    // Stops the promotion prompt of the bubble; the tooltip keeps its own.
    static inline bool isNotPromptUp = false;

    GardenFrame(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<GoldRoll> drugsRoll,
                std::shared_ptr<GoldRoll> rmbRoll);
    ~GardenFrame() override;

    // The friend's garden, or the own one when vo is null.
    void update(std::shared_ptr<FriendHerbalGardenVO> vo);
    void show();
    void clear();
    void clickBtn();
    void clickFarmerUpBtn();
    void removeFarmerUpMc();
    // Hides the plant bubble while planting is not open.
    void testBubble();

    // The state the plot bubble shows; 0 when it is off.
    int state() const { return state_; }
    bool counting() const { return counting_; }
    bool ripe() const { return ripe_; }
    bool farmerUpShown() const;

    std::shared_ptr<FriendHerbalGardenVO> friendHerbalGardenVO;

    // The friends-list state of a friend's garden: steal, then water, then help.
    static int stateCode(const FriendHerbalGardenVO& vo);
    // Fetches the friend's garden again and tells the list and the window.
    static void refetchFriend(int uid);

private:
    void drawOwn();
    void drawFriend(const FriendHerbalGardenVO& vo);
    void drawPlot(int kind, int startTime, int growTime, int quality, int farmerTime);
    void setBubble(int state);
    void showFarmerUp(bool on);
    void onTime(const rt::Value&);
    int remaining() const;
    void drawPlants(int kind, bool ripe);
    void drawFarmer(int quality, int farmerTime, bool working);
    void steal();
    void help();
    void reap();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<GoldRoll> drugsRoll_;
    std::shared_ptr<GoldRoll> rmbRoll_;
    std::shared_ptr<rt::DisplayObjectContainer> ripeBar_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<rt::DisplayObjectContainer> float2_;
    std::shared_ptr<rt::DisplayObjectContainer> float3_;
    std::shared_ptr<rt::MovieClip> farmer_;
    std::shared_ptr<rt::MovieClip> plants_;
    int state_ = 0;
    int kind_ = 0;
    int startTime_ = 0;
    int growTime_ = 0;
    int quality_ = 0;
    int farmerTime_ = 0;
    bool counting_ = false;
    bool ripe_ = false;
};
