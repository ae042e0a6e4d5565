#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
// The read-only grid of the passive and inner-power tabs: the records of
// SkillByData or SkillMagicData in pages of 15 (SkillFrameTile) that snap
// under the finger. A tap on an icon only moves the highlight there: the
// grid asks nothing of the server. Its pages are rebuilt only when the kind
// shown changes, so choosing the same tab again keeps the page it was on.
class SkillListFrame : public rt::Object, public IChildFrame {
public:
    static constexpr int BY_SKILL = 1;
    static constexpr int MAGIC_SKILL = 2;
    static constexpr int RECT_WIDTH = 570;
    static constexpr int RECT_HEIGHT = 459;

    SkillListFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                   const std::shared_ptr<rt::DisplayObjectContainer>& frameSkin);
    ~SkillListFrame() override;

    void init();
    void show() override;
    void hide() override;
    void align() override {}
    // BY_SKILL or MAGIC_SKILL; anything else changes nothing.
    void gotoClassData(int kind);

    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }
    // The kind shown, 0 before the first.
    int currentDataClass() const { return currentDataClass_; }

private:
    void onEnd(const rt::Value& target);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void removeSelected();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> frameSkin_;
    std::shared_ptr<rt::DisplayObjectContainer> listMc_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<Touch> explainTouch_;
    std::shared_ptr<rt::DisplayObject> selected_;
    int index_ = -1;
    int currentDataClass_ = 0;
    double tile_x = 0;
    double tile_y = 0;
};
