#pragma once

#include <memory>

#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"

// The notice of waiting friend or team applications; its face is named
// "friendApplyBtn" or "teamApplyBtn", by which the notice list puts team
// applications first.
class ApplyBtn : public RightFrameBtnBase {
public:
    using RightFrameBtnBase::RightFrameBtnBase;
};
