#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One row of the defeat advice popup: the advice's icon (frame k of "iconMc"
// for advice k), its text, and the button "btn" the popup answers. The text
// sits lower the fewer lines it takes (estimated from its length and the
// field's font size), always measured from the field's place in the skin.
// The row data is [advice id, text].
class DeadFrameTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // Lines the text is estimated to take in the field.
    static int estimateLines(size_t chars, double fontSize, double fieldWidth);

private:
    std::shared_ptr<rt::MovieClip> iconMc_;
    std::shared_ptr<rt::TextField> txt_;
    double baseY_ = 0;
    int third_ = 0;
};
