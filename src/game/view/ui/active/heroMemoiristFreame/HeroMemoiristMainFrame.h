#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The hero memoirs: the catalogue of partner kinds with the biography
// points. So far only the entry the inn's memoir button opens.
// stand-in: subsystem 12 (partners)
class HeroMemoiristMainFrame : public StandInFrame {
public:
    explicit HeroMemoiristMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "HeroMemoiristMainFrame") {}
};
