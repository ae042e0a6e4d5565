#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

namespace rt {
class Event;
}

// The bug report form, opened from the system menu:
//
//     PopupLayer::show(FrameClass::of<BugBackFrame>());
//
// One input field "infoTxt" of at most MAX_CHARS characters, which shows a
// greyed placeholder (STR) until it takes the focus, and a send button. The
// field's plain text goes to the game server as data; the player's text is
// never put into markup. While the server answers, the busy indicator's
// backdrop takes every tap; a refused report keeps the text for another try,
// an accepted one closes the form, and every close empties it.
class BugBackFrame : public rt::Object, public IChildFrame {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.bugMc";
    static constexpr int MAX_CHARS = 150;
    static constexpr const char* PLACEHOLDER_COLOR = "#625D50";

    explicit BugBackFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~BugBackFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    // The placeholder: message 1231.
    const std::string STR;

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> infoTxt;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void buildParts();
    void showPlaceholder();
    void onFocusIn(rt::Event& e);
    void onFocusOut(rt::Event& e);
    void onClick(const rt::Value& target);
    void send();
    void onSendBack(const rt::Value& answer);
    void listenFocus(bool on);
    void drawBackdrop();

    std::unique_ptr<PopupSkinLoad> skinLoad_;
    bool isShowing_ = false;
};
