#pragma once

#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class SkillVO;
class Touch;
class TouchList;
// The popup over the set tab in which the player picks the skill for a seat:
// the learned skills in pages of twelve, the one in the seat highlighted, and
// a remove button while the seat holds a skill. A pick or a remove sets the
// seat through the skill model; any of them, and the close button, end with
// "close", on which the set tab hides the popup. Built at the first seat tap
// and reused.
class SetPopFrame : public QvEventDispatcher {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr int STYLE = 1;
    static constexpr int MAGIC = 2;
    static constexpr int BY = 3;
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr std::string_view ICON_NAME = "icon_";
    static constexpr std::string_view SET_POP_FRAME_NAME = "asset.ui.active.skill.SetOpenFrame";

    // The skill in the seat being chosen, and the one highlight the pages share.
    static inline std::shared_ptr<SkillVO> lostSkillStyleVO;
    static inline std::shared_ptr<rt::DisplayObject> selected;

    SetPopFrame();
    ~SetPopFrame() override;

    void show(int kind, int seat, const std::shared_ptr<SkillVO>& skill);
    void hide();
    void updateList(const rt::Value& list);
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    bool isShowing() const;

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void pick(const std::shared_ptr<rt::DisplayObject>& iconSkin);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Shape> bg_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    int kind_ = STYLE;
    int seat_ = 0;
};
