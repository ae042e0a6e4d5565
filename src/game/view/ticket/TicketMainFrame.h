#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class TicketFrame;
class Touch;

// The lottery window: the day lottery from Monday to Saturday, the week
// lottery on Sunday, in one panel under two tabs. The lottery model opens it
// when the server sends the lottery state, and each change of that state
// (the model's phase timers, a refresh) redraws it. The first opening on a
// device shows the help.
class TicketMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.ticketMc";
    static constexpr int HELP = 114001;
    static constexpr int DAY_ONLY_MSG = 1011, SUNDAY_ONLY_MSG = 1012;

    explicit TicketMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~TicketMainFrame() override;

    // The server's lottery state is in: the window opens on it.
    static void open();

    void update(const rt::Value& = {});

    int iType() const { return iType_; }
    TicketFrame* ticketframe() const { return ticketframe_.get(); }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void tab(std::string_view name, bool current);
    void showHelp();
    void gotoActivity();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TicketFrame> ticketframe_;
    int iType_ = 1;
};
