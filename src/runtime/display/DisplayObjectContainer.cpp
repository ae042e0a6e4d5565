/*
 * Holds the ordered child list of a display node and keeps each child's parent and stage pointers
 * in line with it. Later children lie on top, so picking runs from the back of the list. Adding
 * sets the links first and dispatches events afterwards; removing dispatches first and unlinks
 * afterwards, so listeners find the object in the tree both times. Listeners may change the tree
 * themselves, so subtrees are copied into lists of shared_ptr before events go out, and parents,
 * stages and indices are checked again after them.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children with other owners outlive the container and must not keep a pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // For a child already in this container the index is clamped to the last place, so adding it
    // again brings it to the top.
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child || child.get() == this || dynamic_cast<Stage*>(child.get())) return nullptr;
    // Adding one of this container's own ancestors would close the tree into a loop.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) return nullptr;
    if (child->parent_ == this) {
        // Within the same parent this is only a reordering, without added or removed events.
        setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
        return child;
    }
    if (child->parent_) {
        child->parent_->removeChild(child.get());
        if (child->parent_) return nullptr;  // a "removed" listener placed it elsewhere
    }
    // Clamped only now, because the removal's listeners may have changed the number of children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;

    std::vector<std::shared_ptr<DisplayObject>> subtree;
    if (stage_) {
        collect(child, subtree);
        // The whole subtree gets its stage before the first event, so a listener sees no
        // half-attached objects.
        setStageOf(subtree, stage_);
    }
    child->invalidate();
    child->dispatchEvent(Event(Event::ADDED, true));
    for (const auto& o : subtree) {
        // An earlier listener may have taken this object off the stage again; it then gets no
        // event.
        if (o->stage_ && o->stage_ == stage_) o->dispatchEvent(Event(Event::ADDED_TO_STAGE));
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = children_[index];
    // Its place on the stage, noted before any listener can move it.
    child->invalidate();
    // A listener of these events that removes the same child again (to move
    // it elsewhere) removes it at once, without a second round of events.
    if (!child->leaving_) {
        // While this is set, a nested removal skips the events and unlinks the child at once; the
        // outer call then notices the changed parent and stops.
        child->leaving_ = true;
        child->dispatchEvent(Event(Event::REMOVED, true));
        if (child->stage_) {
            std::vector<std::shared_ptr<DisplayObject>> subtree;
            collect(child, subtree);
            for (const auto& o : subtree) {
                if (o->stage_) o->dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
            }
        }
        child->leaving_ = false;
    }
    if (child->parent_ != this) return child;  // a listener already moved it
    // The index is looked up again, since listeners may have shifted the list.
    children_.erase(children_.begin() + getChildIndex(child.get()));
    child->parent_ = nullptr;
    if (child->stage_) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        // Collected afresh, as listeners may have added or removed descendants since the events.
        collect(child, subtree);
        setStageOf(subtree, nullptr);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    // Both ends are inclusive. The rest moves down after each removal, so the same index is used
    // throughout: 1 to 3 of five children removes index 1 three times and leaves the old 0 and 4.
    // The size check covers listeners that remove children too.
    begin = std::max(begin, 0);
    end = std::min(end, numChildren() - 1);
    for (int n = end - begin + 1; n > 0 && begin < numChildren(); --n) removeChildAt(begin);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    // Names need not be unique; the lowest child with the name wins.
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (!child || child->parent_ != this) return -1;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return false;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return true;
    std::shared_ptr<DisplayObject> keep = children_[from];
    keep->invalidate();
    // The index is the place after the child was taken out: moving A to 2 in A B C D gives B C D
    // and then B C A D.
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // An object that is not a child here has index -1, which swapChildrenAt() refuses.
    return swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

bool DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return false;
    if (a == b) return true;
    children_[a]->invalidate();
    children_[b]->invalidate();
    std::swap(children_[a], children_[b]);
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object, so the cost follows its depth and not the number of children; a
    // container contains itself.
    for (const DisplayObject* o = object; o; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject::PickResult DisplayObjectContainer::pick(const Point& local) {
    if (!visible() || maskedObject() || !insideClip(local)) return {};
    PickResult mine;
    if (mouseEnabled()) mine.target = this;
    // With mouseChildren_ off the subtree acts as one surface, and a hit anywhere in it goes to
    // this container, if it takes input.
    if (!mouseChildren_) return hitShapeContent(local) ? mine : PickResult{};
    // Topmost first: the first child under the point decides.
    for (size_t i = children_.size(); i-- > 0;) {
        Point p;
        if (!toChild(*children_[i], local, p)) continue;
        PickResult r = children_[i]->pick(p);
        if (r.target) return r;
        // A drawn child without input counts as part of this container. If the container takes no
        // input either, the claim is dropped and the children below are tried.
        if (r.claimed && mouseEnabled()) return mine;
    }
    if (mouseEnabled() && hitTestContent(local, true)) return mine;
    return {};
}

bool DisplayObjectContainer::hitShapeContent(const Point& local) const {
    for (const auto& child : children_) {
        Point p;
        if (toChild(*child, local, p) && child->hitShape(p)) return true;
    }
    return hitTestContent(local, true);
}

void DisplayObjectContainer::gatherContent(const Matrix& toTarget, bool withStrokes, Rectangle& into) const {
    DisplayObject::gatherContent(toTarget, withStrokes, into);
    for (const auto& child : children_) {
        if (child->maskedObject()) continue;  // masks are not drawn
        // Maps the child's space through this container's to the target. Invisible children still
        // add to the bounds.
        child->gatherBounds(child->contentToParent().then(toTarget), withStrokes, into);
    }
}

// Empties the container without events or change notes; objects that had a stage still get
// onStageChanged().
void DisplayObjectContainer::detachAllSilently() {
    for (auto& child : children_) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collect(child, subtree);
        for (auto& o : subtree) {
            Stage* previous = o->stage_;
            o->stage_ = nullptr;
            if (previous) o->onStageChanged(previous);
        }
        child->parent_ = nullptr;
    }
    children_.clear();
}

bool DisplayObjectContainer::toChild(const DisplayObject& child, const Point& local, Point& out) {
    Matrix inverse = child.contentToParent();
    // A child scaled to zero has no inverse and cannot be hit.
    if (!inverse.invert()) return false;
    out = inverse.transformPoint(local);
    return true;
}

void DisplayObjectContainer::collect(const std::shared_ptr<DisplayObject>& root,
                                     std::vector<std::shared_ptr<DisplayObject>>& out) {
    // A parent goes in before its children, which is also the order in which they get their stage
    // events.
    out.push_back(root);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(root.get())) {
        for (const auto& child : c->children_) collect(child, out);
    }
}

void DisplayObjectContainer::setStageOf(std::vector<std::shared_ptr<DisplayObject>>& objects, Stage* stage) {
    for (auto& o : objects) {
        Stage* previous = o->stage_;
        if (previous == stage) continue;
        // The old stage is told while stage_ still points to it; onStageChanged() runs once the
        // new one is set.
        if (previous) previous->forget(*o);
        o->stage_ = stage;
        o->onStageChanged(previous);
    }
}

}  // namespace rt
