#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class GridFrame;
class LineupVO;
class Touch;
// The nine-cell grid of the lineup window: the formation shown as figures,
// which the finger swaps from cell to cell, and the drop target of a member
// dragged out of the party list. An edit changes the formation's cells,
// marks it for sending and asks the window to redraw ("update_lineup_frame");
// the window sends it. A list member dropped on the player's cell is refused
// (message 836) and changes nothing.
class NineGridFrame : public rt::Object {
public:
    static constexpr EventName HIDE_FINGER = "hide_finger";
    static constexpr std::string_view ROLE_NAME = "role_";
    static constexpr std::string_view HIT_NAME = "hit";
    static constexpr int MSG_PLAYER_STAYS = 836;

    explicit NineGridFrame(std::shared_ptr<rt::DisplayObjectContainer> gridSkin);
    ~NineGridFrame() override;

    void update(const std::shared_ptr<LineupVO>& lineupVo);
    void touchMove(const std::shared_ptr<rt::DisplayObject>& target);
    void touchEnd(const std::shared_ptr<rt::DisplayObject>& target);
    void setGridEnable(bool b);
    void show();
    void hide();

    const std::shared_ptr<GridFrame>& grid(int id) const { return gridVec[id]; }

    std::shared_ptr<LineupVO> lineupVO;
    std::array<std::shared_ptr<GridFrame>, 10> gridVec;
    std::optional<int> beginGridName;
    std::optional<int> moveGridName;

private:
    // The cell of a hit area under the finger; none for anything else.
    static std::optional<int> hitCell(const rt::DisplayObject* target);
    void onBegin(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onEnd(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
};
