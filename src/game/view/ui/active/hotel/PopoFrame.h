#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/loop/Timer.h"
#include "runtime/value/Object.h"

// The speech bubble of a guest who is sent away: the guest's line in a
// frame of eleven stretched parts with a tail, over the seat, for three
// seconds. hide (or the time running out) removes it and runs the
// completion once.
class PopoFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.hotelMc.PopoMc";
    static constexpr double OUT_FRAME_DISTANCE_X = 10;
    static constexpr double OUT_FRAME_DISTANCE_Y = 10;
    static constexpr double HEIGHT_ADD = 13;
    static constexpr double WIDTH_ADD = 10;
    static constexpr double TALL_HEIGHT = 15;
    static constexpr double TEXT_WIDTH = 170;
    static constexpr int SHOW_MS = 3000;

    explicit PopoFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~PopoFrame() override;

    // seatX, seatY: the seat part's origin on the parent.
    void update(const std::string& text, double seatX, double seatY, std::function<void()> onComplete = {});
    void hide();
    bool isShowing() const;
    const std::shared_ptr<rt::TextField>& txt() const { return txt_; }

private:
    void layout(double w, double h);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> txt_;
    std::function<void()> onComplete_;
    rt::RunLoop::Id timer_ = 0;
};
