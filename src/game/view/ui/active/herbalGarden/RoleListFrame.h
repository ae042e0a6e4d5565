#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "runtime/value/Value.h"

class RoleTile;
class Touch;

// The garden's friends strip: the friends whose gardens the player can
// visit, each marked with what can be done there now; a tap opens that
// garden. Fetched again at every showing of the window.
class RoleListFrame : public TouchList {
public:
    static constexpr EventName UPDATE = "friend_Garden_Frame";
    static constexpr EventName UPDATE_STATE = "role_list_update_state";
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit RoleListFrame(std::shared_ptr<rt::DisplayObjectContainer> listSkin);
    ~RoleListFrame() override;

    void show();
    void hide();
    void updateFrame();
    void unSelected();
    // The kept state code of a friend; -1 for one not listed.
    int stateOf(int uid) const;
    size_t count() const { return list_.isArray() ? list_.size() : 0; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onState(const rt::Value& entry);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    rt::Value list_ = rt::Value::array();
    std::unordered_map<int, rt::Value> byUid_;
    std::weak_ptr<RoleTile> selected_;
    bool asked_ = false;
};
