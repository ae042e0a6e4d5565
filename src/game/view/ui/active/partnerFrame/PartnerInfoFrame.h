#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The partner introduction page, drawn whole by its skin.
// stand-in: subsystem 12 (partners)
class PartnerInfoFrame : public StandInFrame {
public:
    explicit PartnerInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "PartnerInfoFrame") {}
};
