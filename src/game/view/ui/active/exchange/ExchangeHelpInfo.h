#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The help panel of the exchange window, over a dimmed backdrop: how the
// tilt game is played. Its two buttons ask the window to close it.
class ExchangeHelpInfo : public rt::Object {
public:
    static constexpr EventName SHOW_HELPINFO_MC = "exchangeFrameShowHelpInfoMc";
    static constexpr EventName CLOSE_HELPINFO_MC = "exchangeFrameCloseHelpInfoMc";

    explicit ExchangeHelpInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ExchangeHelpInfo() override;

    void show();
    void hide();
    bool isShowing() const;

private:
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Shape> backdrop_;
    std::shared_ptr<Touch> touch_;
};
