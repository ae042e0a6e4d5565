#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The panel shown while the game login waits in the server's queue: how
// many wait, the player's place and an estimate of the wait, and a cancel
// button. The controller passes every queue push to update; cancel asks the
// server to leave the queue, and the panel stays up behind the busy
// indicator until the server's answer ends the queue.
class QueueUpFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.QueueUpMc";
    static constexpr int SLIDE_MS = 400;

    explicit QueueUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~QueueUpFrame() override;

    void show() override;
    void hide() override;
    void update(const rt::Value& push);
    void align() override {}

    // The text of a push [waiting, position, firstFlag], given the whole
    // seconds since the previous push (none for the first).
    static std::string queueText(int waiting, int position, std::optional<int> seconds);

    // 1 while shown.
    int iFlag = 0;
    // The server clock at the previous push, in ms; unset before the first.
    std::optional<double> showTime;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> nameTxt;
    std::shared_ptr<Touch> touch;

private:
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
