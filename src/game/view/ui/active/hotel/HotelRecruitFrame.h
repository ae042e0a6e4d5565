#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The inn's recruiting screen, where disciples are hired.
// stand-in: subsystem 12 (partners)
class HotelRecruitFrame : public StandInFrame {
public:
    explicit HotelRecruitFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "HotelRecruitFrame") {}
};
