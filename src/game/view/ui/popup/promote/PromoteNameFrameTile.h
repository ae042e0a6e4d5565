#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One goal of the get-stronger guide's goal list: a clip whose frame k is
// the picture of goal k, its highlight "bgMc" (frame 2 while the goal is the
// chosen one) and its name "nameTxt". The clip is tapped as a whole, so a tap
// names the tile itself, and it is cached as a bitmap: a scroll moves
// pictures instead of laying the text out again.
class PromoteNameFrameTile : public BaseUiTile {
public:
    static constexpr uint32_t NAME_COLOR = 0xFFFFFF;
    static constexpr uint32_t SELECTED_COLOR = 0xFFC600;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // Shows a goal record {"type", "name", "info"}.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override { return data_; }

    void selected();
    void unSelected();

private:
    void setNameColor(uint32_t color);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::MovieClip> bgMc_;
    std::shared_ptr<rt::TextField> nameTxt_;
    rt::Value data_;
};
