#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The result of a qi-circulation run, over the exchange window: success or
// failure, the learn points earned and the runs left today. Its button bar
// follows the keep-going mark and the cool-down: take the result (frame 1),
// wait out the cool-down with its countdown (frame 2), or go again (frame
// 3). Taking during the cool-down, going again during it and a quick run
// cost ingots, asked once unless the player ticked "do not ask again".
class ExchangePopup : public rt::Object {
public:
    static constexpr EventName SHOW_BEGIN_MC = "exchangeFrameShowBeginMc";
    static inline bool isNotPrompt = false;

    ExchangePopup(const std::shared_ptr<rt::DisplayObject>& closeBtn);
    ~ExchangePopup() override;

    void show();
    void hide();
    void update(bool isSuccess);
    void align();
    bool isShowing() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onCountDown(const rt::Value& = {});
    void take();
    void goOn();
    void quick();
    void freeTake();
    void paidTake(int price);
    void askPaid(int tailMsg, int price, const std::function<void()>& then);
    bool runsUsedUp() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObject> closeBtn_;
    std::shared_ptr<rt::MovieClip> btnListMc_;
    std::shared_ptr<Touch> touch_;
    bool counting_ = false;
};
