#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightTableVO;
class InstanceTableVO;
class Turn;

// One card of the boss-card popup: the boss of fight `number` of the run,
// face up or on its back, crossed out once beaten. Its slides, push-aside,
// crossing-out and flip are stepped on the display frame; each hands on to
// the popup's next step through its follow-up or a hub event.
class BossFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.BossMc";
    static constexpr EventName NEXT_ACTION = "boss_card_next_action";
    static constexpr EventName SWEEP_NEXT_ACTION = "boss_card_sweep_next_action";
    static constexpr EventName NEXT_PUSH_ASIDE = "boss_card_next_push_aside";
    static constexpr EventName AUTO_NEXT = "select_boss_frame_auto_next";
    static constexpr int NUM = 4;
    static constexpr int MOVE_TOTAL_FRAME = 10;
    static constexpr int HAND_ON_FRAME = 4;
    static constexpr int FORK_DARKEN_FRAME = 17;
    static constexpr int TURN_FRAMES = 8;
    static constexpr double TURN_FLAT = 0.000091552734375;
    // Slots -1 to 6 from the popup's centre.
    static constexpr std::array<std::array<int, 2>, 8> CARD_POS = {
        {{-270, -22}, {-260, -12}, {-250, -2}, {-81, -2}, {88, -2}, {257, -2}, {267, -12}, {277, -22}}};

    explicit BossFrame(int number);
    ~BossFrame() override;

    // The card for the run's state; fights is the number of fights shown.
    void update(const std::shared_ptr<rt::DisplayObjectContainer>& container,
                const std::shared_ptr<InstanceTableVO>& row, int fights);
    // To the target slot for fight i; `then` runs four frames in.
    void move(int i, std::function<void()> then);
    void pushAside();
    void playFork(std::function<void()> then = {});
    void rollover(std::function<void()> then);
    void hide();
    void setTappable(bool on);

    int number() const { return number_; }
    int slotFor(int i) const;
    bool faceUp() const { return faceUp_; }
    bool darkened() const { return darkened_; }
    bool tappable() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void setFace(bool dark);
    void setBack();
    void setDark(bool dark);
    void placeAt(int slot);
    void slideTo(double x, double y, std::function<void()> atFour, std::function<void()> atEnd);
    void onSlide(const rt::Value&);
    void onFork(const rt::Value&);
    void onPicture(const rt::Value& bitmap);

    int number_ = 0;
    int fights_ = 0;
    std::shared_ptr<FightTableVO> fightTableVo_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> card_;
    std::shared_ptr<rt::MovieClip> fork_;
    std::shared_ptr<rt::DisplayObjectContainer> iconHolder_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<Turn> turn_;
    std::string pictureUrl_;
    std::function<void()> slideFour_;
    std::function<void()> slideEnd_;
    std::function<void()> forkThen_;
    double fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    int slideFrame_ = 0;
    bool sliding_ = false;
    bool faceUp_ = false;
    bool darkened_ = false;
};
