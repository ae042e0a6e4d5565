#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The modal popup that chooses a count with a stepper, shared by the sell
// and the use-several popups (skin "asset.ui.SellFrame", one frame each).
// "prevBtn" and "nextBtn" step down and up, wrapping at 1 and the bound; a
// hold of 300 ms steps on display frames, faster and faster, until the
// finger lifts. A transparent backdrop keeps touches from what lies beneath.
// The subclass gives the bound and what "okBtn" does.
class CountPopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.SellFrame";
    static constexpr double HOLD_MS = 300;

    CountPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int frame);
    ~CountPopup() override;

    void show() override;
    void hide() override;
    void align() override;

    // The field as a decimal count; an empty field reads 0.
    int count() const;
    void setCount(int num);
    // One step up (dir 1) or down (-1) within 1 to the bound.
    void step(int dir);

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<rt::TextField>& numTxt() const { return numTxt_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }

protected:
    virtual int bound() const = 0;
    virtual void onOk() = 0;

private:
    void onBegin(const rt::Value& target);
    void onEnd(const rt::Value& target);
    void onClick(const rt::Value& target);
    void onHold();
    void onFrame(const rt::Value&);
    void stopStepping();
    void drawBackdrop();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;

    int currFrame = 0;
    double changeFrame = 4;
    rt::RunLoop::Id changeId = 0;
    int holdDir_ = 0;
    bool stepping_ = false;
};
