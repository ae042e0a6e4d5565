#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sound/IClickPlaySound.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
}

// The skin button with two drawn states: skin symbols name it as their base
// class ("TouchBtn"), so every such symbol is created as one. Its timeline
// stays stopped: frame 1 is up, frame 2 is shown while a finger or the
// pointer holds it, wherever on the stage it is lifted.
//
// The label of frame 1, if any, is the path of its click sound ("noSound"
// for none); the gesture recogniser plays it through clickPlaySound when it
// reports a tap on the button. Taps themselves are the recogniser's: with
// mouseChildren off a press on any drawn part has the button as its target.
//
// disable only turns the button grey. It still takes presses, still shows
// its pressed frame and is still reported as tapped; screens read disable.
//
// A button lives as long as the skin that holds it. It listens for presses
// only while on the stage, and on the stage only between a press and its
// release.
class TouchBtn : public rt::MovieClip, public IClickPlaySound {
public:
    static constexpr std::string_view DEFAULT_SOUND = "sound/button.mp3";
    static constexpr std::string_view NO_SOUND = "noSound";
    // Each colour replaced by its luminance 0.3086 R + 0.6094 G + 0.082 B.
    static inline const rt::ColorMatrixFilter DISABLE_CMF{{
        0.3086, 0.6094, 0.082, 0, 0,  //
        0.3086, 0.6094, 0.082, 0, 0,  //
        0.3086, 0.6094, 0.082, 0, 0,  //
        0,      0,      0,     1, 0,  //
    }};

    explicit TouchBtn(std::shared_ptr<const rt::Timeline> timeline);

    bool disable() const { return _disable; }
    // True puts the grey filter alone on the button, false clears every
    // filter; setting the current value leaves the filters alone.
    void setDisable(bool b);

    const std::string& sound() const { return sound_; }
    void clickPlaySound() override;

    // The size of the inner "viemMc" of a child "viemMc" when the skin has
    // one (a button whose touch area is drawn inside a wider look), else the
    // clip's own.
    double width() const override;
    double height() const override;

    int32_t touchPointID = 0;

protected:
    virtual void addToStage(rt::Event& event);
    virtual void removFromStage(rt::Event& event);
    virtual void touchBegin(rt::Event& event);
    virtual void touchEnd(rt::Event& event);
    virtual void mouseBegin(rt::Event& event);
    virtual void mouseEnd(rt::Event& event);

private:
    const DisplayObject* viewPart() const;
    bool holdsStage() const { return stage_ && !stageToken_.expired(); }

    // The stage the button is on, with its lifetime token: a stage that goes
    // away leaves its children without telling them.
    rt::Stage* stage_ = nullptr;
    std::weak_ptr<void> stageToken_;
    bool _disable = false;
    std::string sound_{DEFAULT_SOUND};
};
