#pragma once

#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;

// The scrollable list of game servers, highest number first, from which the
// player makes one current. Rows are the skin's "tile_0", "tile_1", ...,
// reused while scrolling, so a tap selects the server the tapped row shows
// at that moment. Picking a server, the current-server strip and the close
// button all slide the list out and announce "server_list_close" (on this
// object), after which the controller shows the start block.
class ServerList : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view CLOSE = "server_list_close";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.ServerMc";
    static constexpr int SLIDE_MS = 400;

    explicit ServerList(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ServerList() override;

    void show() override;
    void hide() override;
    void clear();
    void align() override {}

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<TouchList> list;
    std::shared_ptr<Touch> touch;

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    bool isShowing_ = false;
};
