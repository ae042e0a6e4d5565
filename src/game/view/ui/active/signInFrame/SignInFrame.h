#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class CalendarList;
class PrizeInfo;
class Touch;

// The sign-in tab of the traditional edition: the month's calendar, the
// continuous-prize row, the sign-in count and the sign button. Signing
// plays the prizes of the next count at once, before the server answers;
// the answer redraws the prize row's marks (UPDATA_NUM), and the state push
// that follows redraws the calendar, the count and the button.
class SignInFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rewardMc.SignInMc";
    static constexpr EventName UPDATA_NUM = "signIn_frame_num";
    static constexpr int MSG_TIMES = 738, MSG_SIGNED = 967;

    explicit SignInFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SignInFrame() override;

    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    CalendarList* calendar() const { return calendar_.get(); }
    PrizeInfo* prizeInfo() const { return prizeInfo_.get(); }

private:
    void redraw(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);
    void sign();
    void listen(bool on);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<CalendarList> calendar_;
    std::shared_ptr<PrizeInfo> prizeInfo_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};
