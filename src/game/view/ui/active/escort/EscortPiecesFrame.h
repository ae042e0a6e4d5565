#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class EscortCaseItemTableVO;
// One mission slot of the escort mission window, over a "tile_" part of the
// window's skin: the mission's icon and its name in its quality colour. It
// records whether the mission needs a higher level than the player's, which
// decides what the detail panel offers when the slot is tapped.
class EscortPiecesFrame {
public:
    EscortPiecesFrame(std::shared_ptr<rt::DisplayObjectContainer> windowSkin,
                      std::shared_ptr<rt::DisplayObjectContainer> slotSkin);
    ~EscortPiecesFrame();

    // Shows mission; null leaves the slot empty and hidden.
    void update(std::shared_ptr<EscortCaseItemTableVO> mission);

    std::shared_ptr<EscortCaseItemTableVO> data;
    bool isOverLevel = false;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
};
