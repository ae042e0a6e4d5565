#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The volume slider of the sound settings, one for the music and one for
// the effects. Its skin has the fill "bar" and the knob "silderMc", whose x
// runs from 0 to the fill's width:
//
//     musicBar = std::make_shared<SoundBar>(skin->getChild<rt::DisplayObjectContainer>("musicMc"),
//                                           skin->getChildByName("mc1"), SoundBar::MUSIC);
//     musicBar->update();   // on show: value and lock from the settings
//
// A tap beside the knob moves it there and applies the volume; a drag that
// starts on the knob moves it with the finger and applies the volume when
// the finger lifts. A locked slider (its channel switched off) is grey,
// together with its companion label, and takes no gestures.
class SoundBar : public rt::Object {
public:
    static constexpr int32_t MUSIC = 1;
    static constexpr int32_t EFFECT = 2;

    SoundBar(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<rt::DisplayObject> companion,
             int32_t type);
    ~SoundBar() override;
    SoundBar(const SoundBar&) = delete;
    SoundBar& operator=(const SoundBar&) = delete;

    // Shows the channel's volume and locks the slider while it is off.
    void update();
    void setDisable(bool isClose);
    void hide();

    const int32_t type;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObject> companion;
    std::shared_ptr<rt::DisplayObject> bar;
    std::shared_ptr<rt::DisplayObject> silderMc;
    BaseProgressBar progress;
    double barWidth = 0;
    std::shared_ptr<Touch> touch;

private:
    void onClick(const rt::Value& target);
    void onMoveBegin(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);
    void onStageMove(const rt::Value& payload);
    void listenStageMove(bool on);
    // Holds the knob on the fill and shows its place as the value.
    void setSilderMc();
    void setVol();
    bool isOnKnob(const std::shared_ptr<rt::DisplayObject>& object) const;

    bool isDragging_ = false;
};
