#pragma once

#include <memory>

#include "game/view/ui/popup/bag/CountPopup.h"

// The popup choosing how many of the item tooltip's stack to sell. Opens at
// the whole stack; a count outside 1 to the stack's count sells nothing.
// Items of quality 3 or more ask once more before they go.
class SellFrame : public CountPopup {
public:
    static constexpr int FRAME = 1;

    explicit SellFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void show() override;

protected:
    int bound() const override;
    void onOk() override;
};
