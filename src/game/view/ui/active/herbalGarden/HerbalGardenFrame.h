#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The herb garden of the player's home: the crop and the money tree.
// stand-in: subsystem 15 (home economy)
class HerbalGardenFrame : public StandInFrame {
public:
    explicit HerbalGardenFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "HerbalGardenFrame") {}
};
