#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"

class LineupVO;
class Touch;
// The formation list of the lineup window: one tile per formation, in the
// order the server sent them, the one in use carrying the in-use sign. A tap
// on a tile sends what is pending on the formation shown so far and asks
// the window ("update_lineup_frame") to show the tapped one; a finger moved
// along the list scrolls it.
//
// Owned by the lineup window through a shared_ptr (the list's snaps are
// tweens that hold it).
class LineupFrame : public TouchList {
public:
    static constexpr std::string_view TILE_NANE = "lineup_";

    explicit LineupFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~LineupFrame() override;

    // The formation shown becomes lineupVo; the tiles are filled again.
    void updateFrame(const std::shared_ptr<LineupVO>& lineupVo);
    void show();
    void hide();

    const std::shared_ptr<LineupVO>& lineupVo() const { return lineupVo_; }
    const std::shared_ptr<rt::MovieClip>& selected() const { return selected_; }
    static const std::shared_ptr<rt::MovieClip>& signMc();

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void removeSelected();

    std::shared_ptr<LineupVO> lineupVo_;
    std::shared_ptr<rt::MovieClip> selected_;
    std::shared_ptr<Touch> touch_;
};
