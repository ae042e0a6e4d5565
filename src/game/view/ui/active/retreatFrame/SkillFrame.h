#pragma once

#include <memory>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class SkillVO;
class Touch;
namespace retreat {

class SkillIcon;

// The retreat's list of collected skill books (SkillStyleData::noUseData) in
// pages of fifteen that snap under the finger. A tap selects a book and asks
// the window to describe it ("desc_frame_update"). When a book leaves the
// list (it was learned) the selection moves to the first book of the page on
// show; with no books left there is none.
class SkillFrame : public TouchList {
public:
    explicit SkillFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~SkillFrame() override;

    void show();
    void hide();
    void updateFrame();

    std::shared_ptr<SkillIcon> currentSelectSkillIcon;
    int totalNum = 0;

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void select(const std::shared_ptr<SkillIcon>& icon);
    void dropSelection();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> mark_;
};

}  // namespace retreat
