#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class PrizeCard;

// The pass prize dice that end a passed instance run: six prize cards, one
// per face. The first throw is free, the ones the VIP allowance adds cost
// ingots; the server decides each face, shown once both its answer and the
// throw's animation are in. Closing claims the pass prize and returns to the
// instance window; after a sweep a further button repeats the sweep. While
// the dice are up the player counts as busy for duels.
class InstancePrizeFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.InstancePrizeMc";
    // Asks the dungeon detail popup for the last sweep again.
    static constexpr EventName GOON_SWEEP = "instance_data_goon_sweep";
    static constexpr const char* DICE_CLASS = "asset.ui.active.instancePrizeMc.DiceMc";
    static constexpr const char* THROW_CLASS = "asset.ui.active.instancePrizeMc.ThrowDiceMc";
    static constexpr std::string_view BOWL_SOUND = "sound/bowl.mp3";
    static constexpr int BOWL_FRAME = 10;
    static constexpr int CARDS = 6;
    static constexpr int BUSY_FLAG = 1;
    static constexpr double BACKDROP_ALPHA = 0.4;
    static constexpr int SPEND_MSG = 428, AGAIN_MSG = 1145, NO_RMB_MSG = 99995, LEFT_MSG = 737,
                         TIMES_MSG = 738, GOT_MSG = 99991;

    // The box that stops the re-throw question, for the whole process.
    static inline bool isNotPrompt = false;

    explicit InstancePrizeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~InstancePrizeFrame() override;

    static std::string skinUrl();
    // The popup once its skin is in; the layer holds it.
    static std::shared_ptr<InstancePrizeFrame> made() { return made_.lock(); }

    void show() override;
    void hide() override;
    void align() override;

    void tapDice();
    int lotteryNum() const { return lotteryNum_; }
    int num() const { return num_; }
    int point() const { return point_; }
    bool throwShown() const;
    bool numShown() const;
    bool goOnShown() const;
    const std::shared_ptr<PrizeCard>& card(int k) const { return prizeVec_[static_cast<size_t>(k)]; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    static inline std::weak_ptr<InstancePrizeFrame> made_;

    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void reset();
    void throwDice();
    void reThrow();
    void onFrame(const rt::Value&);
    void onFace(int face);
    void showResult();
    void showThrowButton(int labelFrame);
    void onClick(const rt::Value& target);

    PopupCover cover_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::MovieClip> waitingDice_;
    std::shared_ptr<rt::DisplayObjectContainer> throwMc_;
    std::array<std::shared_ptr<PrizeCard>, CARDS + 1> prizeVec_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    int lotteryNum_ = 0;
    int num_ = 0;
    int point_ = 0;
    int throwId_ = 0;
    bool throwing_ = false;
    bool shown_ = false;
};
