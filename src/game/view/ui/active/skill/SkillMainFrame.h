#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The martial skill screen, where skills are upgraded.
// stand-in: subsystem 14 (skills and cultivation)
class SkillMainFrame : public StandInFrame {
public:
    explicit SkillMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "SkillMainFrame") {}
};
