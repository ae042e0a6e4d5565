#pragma once

#include "game/view/ui/taskEvent/BaseTaskEvent.h"

// The scripted-fight player (kind 25): plays the fights its pool prepared,
// one per Step, each as an automatic fight that needs no input. A lost
// fight does not end the script; the fight layer stays open from one fight
// to the next and is closed once, when the run ends.
class Fight : public BaseTaskEvent {
public:
    void show() override;
    void hide() override;

private:
    // Starts the fight of step `step`, passing over steps whose fight could
    // not be prepared; false when none is left.
    bool startStep();
    void onFightOver(const rt::Value&);
};
