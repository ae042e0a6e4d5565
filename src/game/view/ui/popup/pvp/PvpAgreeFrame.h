#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

class Touch;

// The incoming duel request: the inviter's name in the camp's colour, the
// question, the seconds left to answer and an accept and a refuse button.
//
//     PvpAgreeFrame::show(name, camp, secondsLeft);   // from the duel notice
//
// It puts itself on the tips layer through TipsManager::showPvp and takes
// itself away through hidePvp; the tips manager re-lays it out through align
// after a stage resize. The countdown ticks on the scheduler's second; at 0
// the invitation is withdrawn for the player (message 1203 type 3). Accepting
// is refused while the player is at an instance's dice or otherwise busy.
class PvpAgreeFrame : public rt::Sprite {
public:
    static constexpr int QUESTION_MSG = 1178;
    static constexpr int SECONDS_MSG = 662;
    static constexpr int AT_DICE_MSG = 718;
    static constexpr int BUSY_MSG = 719;

    PvpAgreeFrame();
    ~PvpAgreeFrame() override;

    // Fills the shared dialog (made at the first call) and puts it up.
    static void show(std::string_view name, int camp, int left);
    static void hide();
    // The shared dialog; null before the first show.
    static const std::shared_ptr<PvpAgreeFrame>& instance() { return instance_; }
    static bool isShowing() { return showing_; }
    // Drops the shared dialog, as a new process would; for tests.
    static void reset();

    // Centres the dialog on the logical stage over a clear backdrop.
    virtual void align();

    int secondsLeft() const { return sec_; }
    std::string countdownText() const;
    const std::shared_ptr<rt::TextField>& text() const { return txt_; }

private:
    void fill(std::string_view name, int camp, int left);
    void layOut();
    void onTick(const rt::Value&);
    void onClick(const rt::Value& target);
    void accept();
    void refuse();

    static inline std::shared_ptr<PvpAgreeFrame> instance_;
    static inline bool showing_ = false;

    std::shared_ptr<rt::DisplayObjectContainer> warnMc_;
    std::shared_ptr<rt::TextField> timeTxt_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<rt::DisplayObject> trueBtn_;
    std::shared_ptr<rt::DisplayObject> falseBtn_;
    std::shared_ptr<Touch> touch_;
    double frameW_ = 0;
    double frameH_ = 0;
    int sec_ = 0;
};
