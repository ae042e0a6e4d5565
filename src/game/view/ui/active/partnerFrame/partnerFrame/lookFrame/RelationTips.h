#pragma once

#include "game/view/ui/tips/BaseTips.h"

class MateRelationTableVO;

// The small tip of one fate: its title over a line and its text, shown by the
// look popup's fate seats and by the hero memoirs. Built from the shared tip
// pieces, so it borrows them while shown; one tip at a time (the tips
// manager closes it on a press outside).
class RelationTips : public BaseTips {
public:
    // The text wraps at the widest tip less both margins.
    static constexpr int WRAP_WIDTH = MAX_WIDTH - 2 * OUT_FRAME_DISTANCE_X;

    RelationTips() = default;
    ~RelationTips() override;

    void show(const MateRelationTableVO& vo, int x, int y);

private:
    void draw(const MateRelationTableVO& vo);
    void onHide(const rt::Value&);
};
