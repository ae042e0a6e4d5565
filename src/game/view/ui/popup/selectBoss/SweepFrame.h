#pragma once

#include <memory>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace mail {
class PrizeFrame;
}
class Touch;

namespace selectBoss {

// The boss cards' result panel: whether the run passed, the sweep won or
// stopped, and the drops; its OK claims the drops and closes the cards.
class SweepFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.selectBossMc.SweepMc";
    static constexpr EventName CLOSE = "select_boss_frame_close";
    static constexpr int PASSED = 1, SWEPT = 2, STOPPED = 3;

    explicit SweepFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~SweepFrame() override;

    void show();
    void hide();
    bool isShown() const;
    int outcomeFrame() const;
    size_t prizeCount() const;
    const std::shared_ptr<mail::PrizeFrame>& prizes() const { return prizes_; }

private:
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<mail::PrizeFrame> prizes_;
    std::shared_ptr<Touch> touch_;
};

}  // namespace selectBoss
