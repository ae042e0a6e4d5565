#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"

namespace rt {
class Event;
}

// Stops a skin clip at a frame even when it is not on the display tree yet:
// screens set the face of a die, the square of a board or the state of a
// button on a clip they have only just made.
//
//     SkinFrameUtil::stopAtFrame(diceMc, face);
//
// A clip off the tree is remembered weakly and gets its frames when it
// joins the stage, all of them in the order asked, so the last one wins;
// a clip that is dropped before that is simply forgotten.
class SkinFrameUtil {
public:
    // Frames count from 1.
    static void stopAtFrame(const std::shared_ptr<rt::MovieClip>& clip, int frame);

    // Clips still waiting for the stage; for tests.
    static size_t pendingCount();

private:
    struct Pending {
        const rt::MovieClip* key;
        std::weak_ptr<rt::MovieClip> clip;
        std::vector<int> frames;
    };

    static std::vector<Pending>& pending();
    static void onAddedToStage(rt::Event& event);
};
