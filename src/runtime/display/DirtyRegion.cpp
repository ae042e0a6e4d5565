#include "runtime/display/DirtyRegion.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FilterEffects.h"

namespace rt {

bool DirtyRegion::note(const DisplayObject& object, const Rectangle& before) {
    any_ = true;
    areas_.add(before);
    bool folded = noted_.size() >= MAX_NOTED;
    if (folded) {
        for (const auto& n : noted_) {
            if (!n.token.expired() && n.object->stage()) areas_.add(visualBounds(*n.object));
        }
        noted_.clear();
    }
    noted_.push_back({&object, object.lifetimeToken()});
    return !folded;
}

DirtyRegion::Areas DirtyRegion::areas(const Stage& stage) const {
    Areas all = areas_;
    for (const auto& n : noted_) {
        if (n.token.expired() || n.object->stage() != &stage) continue;
        all.add(visualBounds(*n.object));
    }
    return all;
}

void DirtyRegion::clear() {
    noted_.clear();
    areas_.clear();
    any_ = false;
}

namespace {

// Global bounds grown by the filters of the object and of everything inside
// it: a shadow of a child reaches past its parent's bounds.
Rectangle drawnBounds(const DisplayObject& object) {
    Rectangle r = object.getBounds(nullptr);
    // A scroll window cuts its children's filters too.
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container && !object.scrollRect()) {
        for (const auto& child : container->children()) {
            if (child->maskedObject()) continue;
            if (!child->filters().empty() || dynamic_cast<const DisplayObjectContainer*>(child.get()))
                r = r.unionWith(drawnBounds(*child));
        }
    }
    if (!object.filters().empty()) r = FilterEffects::expandBounds(r, object.filters());
    return r;
}

}  // namespace

Rectangle DirtyRegion::visualBounds(const DisplayObject& object) {
    Rectangle r = drawnBounds(object);
    for (const DisplayObject* o = object.parent(); o; o = o->parent()) {
        // Nothing inside a scroll window shows outside it: text that scrolls
        // out of a band changes only the band.
        if (const auto& window = o->scrollRect())
            r = r.intersection(o->concatenatedMatrix().transformRect(*window));
        if (!o->filters().empty()) r = FilterEffects::expandBounds(r, o->filters());
    }
    return r;
}

}  // namespace rt
