#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/TouchScroll.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The popup that explains a screen: one text of the help table over a
// screen dimmed to 40 % black. A screen's help button opens it through the
// popup host and then names its text:
//
//     auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>()));
//     if (help) help->update(102001);
//
// The frame is on screen from its construction on (its skin comes from the
// public movie, loaded before any screen opens). A text taller than the
// skin's window "maskMc" is dragged inside it and glides after the finger
// lifts; a shorter one rests where the skin put it. The close and OK buttons
// call the frame's own hide, so the host still counts it as showing until
// its next hide-all, whose hide then changes nothing.
//
// One instance per popup host, kept for the process: hide keeps the skin,
// the text and the scroll position. The frame holds its host weakly; the
// host's registry holds the frame.
class UiHelpFrame : public TouchScroll, public IChildFrame {
public:
    static constexpr std::string_view CLOSE_BTN = "helpCloseBtn";
    static constexpr std::string_view TRUE_BTN = "helpTrueBtn";

    explicit UiHelpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~UiHelpFrame() override;

    // Shows the text of help row id; an id without a row (or a table not yet
    // arrived) shows an empty text.
    void update(int id);

    void show() override;
    void hide() override;
    void align() override;

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    // Null when the public movie does not define the skin; the frame then
    // shows nothing, not even its backdrop, which would trap the player.
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObjectContainer> contentMc;
    std::shared_ptr<rt::TextField> explainTxt;
    std::shared_ptr<rt::DisplayObject> maskMc;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;
    double CONTENT_MC_Y = 0;

private:
    void addToParent();
    void drawBackdrop();
    void listenDrag(bool on);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);

    bool dragListened_ = false;
};
