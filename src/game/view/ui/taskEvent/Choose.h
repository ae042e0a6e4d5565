#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/DisplayFwd.h"

class Touch;
// The choice player (kind 5): a story figure asks a question and the player
// taps one of up to three answers, one question per Step. An answer that
// carries a choice code hands it to the trigger engine on
// "TaskEventData_task_event24," as {event, type: the answer's index}, which
// turns it into a reward or partner request; the script goes on at once,
// without waiting for the server.
class Choose : public BaseTaskEvent {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.ChooseMc";
    static constexpr std::string_view BUTTON = "choose_";
    static constexpr int BUTTONS = 3;
    static constexpr int NAME_LINES = 6;
    static constexpr int NAME_LINE_STEP = 11;

    Choose();
    ~Choose() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;

    void show() override;
    void hide() override;
    void align() override;
    void handleXml();

    // The portrait's id and the picture it waits for.
    int iconId() const { return iconId_; }
    const std::shared_ptr<rt::Bitmap>& portrait() const { return bitmap_; }

private:
    void onSkin(const rt::Value&);

    bool skinWait_ = false;
    void onClick(const rt::Value& target);
    void onIcon(const rt::Value& bitmap);
    void dropIconWait();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::Bitmap> bitmap_;
    double nameY_ = 0;
    int iconId_ = 0;
    std::string waiting_;
};
