#pragma once

#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
// The learned skills of the style tab, a freely scrolling column of skill
// icons. A tap chooses a skill ("selected_change" with its SkillVO, the
// highlight and marker over it); a drag drops the choice ("selected_change"
// with null). The column redraws from SkillStyleData::data at every showing
// and on each learned-skill change, then says so with "update".
class SkillMainListFrame : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view UPDATE = "update";
    static constexpr std::string_view SELECTED_CHANGE = "selected_change";
    static constexpr std::string_view TILE_NAME = "tile_";

    SkillMainListFrame();
    ~SkillMainListFrame() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& panelSkin);
    void show() override;
    void hide() override;
    void align() override {}
    void playEffect();

    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }
    const std::shared_ptr<rt::DisplayObject>& moveMc() const { return moveMc_; }

private:
    void redraw();
    void onSkillUpdate(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onEffectFrame(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<rt::DisplayObject> moveMc_;
    std::shared_ptr<rt::MovieClip> effect_;
};
