#pragma once

#include <memory>
#include <vector>

#include "runtime/display/AreaSet.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class DisplayObject;
class Stage;

// What changed on a stage since the renderer last drew it. The stage notes an
// object at its first change of a round, with the area it covered then (the
// area that was drawn); the region is that, plus wherever the noted objects
// are now, so both the old and the new place get redrawn.
//
// The region is a few rectangles apart (AreaSet), not one box: two small
// changes far apart, a glowing button and a scrolling notice, are redrawn
// where they are and not over everything between them.
//
// The list of noted objects is folded into the area when it grows long
// (objects made and changed and dropped without a render), which keeps it
// bounded; the stage then starts a new round so the objects are noted afresh.
class DirtyRegion {
public:
    static constexpr size_t MAX_NOTED = 4096;
    static constexpr size_t MAX_AREAS = REDRAW_AREAS;
    using Areas = AreaSet<Rectangle, MAX_AREAS>;

    // False when the list was folded (the object is then its only entry) and
    // the caller must start a new round.
    bool note(const DisplayObject& object, const Rectangle& before);
    void add(const Rectangle& area) {
        areas_.add(area);
        any_ = true;
    }
    bool empty() const { return !any_; }
    Areas areas(const Stage& stage) const;
    Rectangle bounds(const Stage& stage) const { return areas(stage).bounds(); }
    void clear();

    // Global bounds grown by the filters of the object, its descendants and
    // its ancestors (filter margins taken in stage pixels).
    static Rectangle visualBounds(const DisplayObject& object);

private:
    struct Noted {
        const DisplayObject* object;
        std::weak_ptr<void> token;
    };
    std::vector<Noted> noted_;
    Areas areas_;
    bool any_ = false;
};

}  // namespace rt
