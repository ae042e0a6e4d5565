#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/list/TouchScroll.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The list server's notice: a text dragged in its window, with a separator
// line wherever the server wrote "|", an OK button and a forum button. On
// the login screens OK slides the notice away and calls the callback once
// (the step to the account login); as a popup in the game it has no
// callback and OK only hides it.
//
// The notice is the server's markup, shown through the runtime's HTML
// subset only, which draws no images and fetches nothing.
class ServerPost : public TouchScroll, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.ServerPostMc";
    static constexpr std::string_view LINE_CLASS = "asset.ui.login.LineMc";
    static constexpr int OUT_MS = 300;
    static constexpr double GLIDE_SPEED = 9;

    ServerPost(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
               std::function<void()> callBack = {});
    ~ServerPost() override;

    void setCallBack(std::function<void()> fn);
    void show() override;
    void hide() override;
    void align() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObjectContainer> contentMc;
    std::shared_ptr<rt::TextField> txt;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;

private:
    void layOut();
    void placeButtons();
    void drawCatcher();
    void onClick(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);
    void onSlidOut(const rt::Value& payload);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::function<void()> callBack_;
};
