#pragma once

#include <memory>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchScroll.h"
#include "runtime/display/DisplayFwd.h"

class SignInIcon;
class SignInTableVO;
class Touch;

// The month's cumulative sign-in rows as 31 entries in a column dragged
// inside its window; one light marks the entry whose detail is shown. SELECT
// carries the row's place in the month's list, the rows not being objects.
class SignInPrizeList : public TouchScroll {
public:
    static constexpr EventName SELECT = "signInPrizeSelect";
    static constexpr int ENTRIES = 31;

    explicit SignInPrizeList(std::shared_ptr<rt::DisplayObjectContainer> listMc);
    ~SignInPrizeList() override;

    void startTouch();
    void stopTouch();
    void update();
    void removeLight();

    const std::vector<std::unique_ptr<SignInIcon>>& entries() const { return entries_; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void putLight(const SignInIcon& entry);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> light_;
    std::vector<std::unique_ptr<SignInIcon>> entries_;
    std::shared_ptr<Touch> touch_;
    SignInIcon* lit_ = nullptr;
};
