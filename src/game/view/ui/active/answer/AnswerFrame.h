#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The daily quiz window; it acts on the quiz's start event.
// stand-in: subsystem 18 (PvP and activities)
class AnswerFrame : public StandInFrame {
public:
    explicit AnswerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "AnswerFrame") {}
};
