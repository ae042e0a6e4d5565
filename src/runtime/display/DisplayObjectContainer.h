#pragma once

#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

// A display object with children, drawn in index order (the last on top).
//
// Adding a child that has another parent moves it; adding a container into
// itself or into one of its descendants is refused (null is returned). Every
// add dispatches "added" (bubbling) on the child and, when the container is on
// the stage, "addedToStage" on the child and each of its descendants; every
// removal dispatches "removed" and "removedFromStage" before the child leaves.
// Listeners may change the tree from inside these events; the operation
// checks again afterwards and leaves alone a child they already moved.
//
// With mouseChildren off, the container takes every pointer that lands on
// anything it draws or holds, so a button made of parts reports itself.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // The index is clamped to 0 .. numChildren().
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Null when the object is not a child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children from begin to end, both included.
    void removeChildren(int begin = 0, int end = INT_MAX);

    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with the name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // -1 when the object is not a child.
    int getChildIndex(const DisplayObject* child) const;
    bool setChildIndex(const DisplayObject* child, int index);
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool swapChildrenAt(int a, int b);
    // This container or any descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    PickResult pick(const Point& local) override;

protected:
    bool hitShapeContent(const Point& local) const override;
    void gatherContent(const Matrix& toTarget, bool withStrokes, Rectangle& into) const override;
    // Children leave without events, for a stage that is going away.
    void detachAllSilently();

private:
    // The child's local point for a point in this container's space.
    static bool toChild(const DisplayObject& child, const Point& local, Point& out);
    static void collect(const std::shared_ptr<DisplayObject>& root,
                        std::vector<std::shared_ptr<DisplayObject>>& out);
    static void setStageOf(std::vector<std::shared_ptr<DisplayObject>>& objects, Stage* stage);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
