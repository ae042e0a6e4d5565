#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The rank lists: strength, practice and guilds.
// stand-in: subsystem 16 (social)
class RankFrame : public StandInFrame {
public:
    explicit RankFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "RankFrame") {}

    // Turns the window to a tab: 1 strength, 2 practice, 3 guilds.
    void showType(int /*type*/) {}
};
