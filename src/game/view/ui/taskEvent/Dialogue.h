#pragma once

#include <memory>

#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/DisplayFwd.h"

// The caption player (kind 4): white captions centred on a black screen,
// one per Step of the script, each tap anywhere moving to the next. Taps
// are not heard while the busy indicator shows, since something is loading
// under the caption.
class Dialogue : public BaseTaskEvent {
public:
    Dialogue();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::Sprite>& container() const { return sprite_; }
    const std::shared_ptr<rt::TextField>& field() const { return txt_; }

private:
    void onTouchEnd(const rt::Value&);

    std::shared_ptr<rt::Sprite> sprite_;
    std::shared_ptr<rt::TextField> txt_;
};
