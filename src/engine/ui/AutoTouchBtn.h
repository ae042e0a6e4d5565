#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/TouchBtn.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
}

// The skin button whose timeline plays as drawn ("AutoTouchBtn" as a skin
// symbol's base class): a press darkens it instead of changing frames, and
// disable greys it. It has no click sound.
//
// The filter list always follows the two flags, darken before grey:
//
//     held  disabled  filters
//     no    no        none
//     yes   no        darken
//     no    yes       grey
//     yes   yes       darken, grey
//
// Being added to the stage clears the filters of an enabled button but not
// its held flag: one taken off the stage while held never sees its release,
// so a later disable shows darken and grey together until the next press
// and release. Screens may rely on that look; it is kept.
//
// Like TouchBtn, it still takes presses and is reported as tapped while
// disabled, and listens on the stage only between a press and its release.
class AutoTouchBtn : public rt::MovieClip {
public:
    // The same grey as the timeline button's.
    static inline const rt::ColorMatrixFilter& DISABLE_CMF = TouchBtn::DISABLE_CMF;
    // Each colour channel times 0.7.
    static inline const rt::ColorMatrixFilter DARK_CMF{{
        0.7, 0,   0,   0, 0,  //
        0,   0.7, 0,   0, 0,  //
        0,   0,   0.7, 0, 0,  //
        0,   0,   0,   1, 0,  //
    }};

    explicit AutoTouchBtn(std::shared_ptr<const rt::Timeline> timeline);

    bool disable() const { return _disable; }
    void setDisable(bool b);
    bool isDarkCmf() const { return isDarkCmf_; }
    // The display object's own filter list stays reachable beside the two
    // flag operations below.
    using rt::DisplayObject::setFilters;

    int32_t touchPointID = 0;

protected:
    virtual void addToStage(rt::Event& event);
    virtual void removFromStage(rt::Event& event);
    virtual void touchBegin(rt::Event& event);
    virtual void touchEnd(rt::Event& event);
    virtual void mouseBegin(rt::Event& event);
    virtual void mouseEnd(rt::Event& event);
    // Set or clear the flag that the filter (DARK_CMF or DISABLE_CMF) stands
    // for, then rebuild the filter list from both flags.
    void setFilters(const rt::ColorMatrixFilter& filter);
    void delFilters(const rt::ColorMatrixFilter& filter);

private:
    void applyFlags();
    bool holdsStage() const { return stage_ && !stageToken_.expired(); }

    rt::Stage* stage_ = nullptr;
    std::weak_ptr<void> stageToken_;
    bool _disable = false;
    bool isDarkCmf_ = false;
};
