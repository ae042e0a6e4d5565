#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

// A node of the 2D display tree: position, scale, rotation, colour, filters,
// mask and scroll window, and the questions asked of them (bounds, point
// conversions, hit tests). It only records state; the renderer walks the tree
// and draws, reading version() and the stage's dirty region to redraw only
// what changed.
//
// Ownership: a container holds its children by shared_ptr; a child knows its
// parent by a plain pointer that the container clears when the child leaves
// (or the container dies). A mask is held by the object it masks.
//
// Coordinates: an object's local space is its content's space. A scrollRect
// (x, y, w, h) shows the content from (x, y) to (x + w, y + h) through a
// window whose top-left corner sits at the object's position, so the content
// scrolls under the window as x and y of the rectangle change. "Global" means
// the space of the topmost ancestor, which is the stage for objects on it.
//
// Subclasses with content of their own (shapes, bitmaps, text fields) give
// contentBounds() and, when their hits follow more than their bounds,
// hitTestContent(), and call invalidate() before their content changes.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Display objects alive in the process, on a display list or not.
    static size_t liveCount() { return live_; }

    // Never empty: "instance1", "instance2", ... until set. An empty name is ignored.
    const std::string& name() const { return name_; }
    void setName(std::string_view name);

    double x() const { return matrix_.tx; }
    void setX(double x);
    double y() const { return matrix_.ty; }
    void setY(double y);
    double scaleX() const { return scaleX_; }
    void setScaleX(double scale);
    double scaleY() const { return scaleY_; }
    void setScaleY(double scale);
    // Degrees, kept in -180 .. 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // The width and height of the bounds in the parent's space; setting one
    // scales the object to it.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);
    // The colour transform's alpha multiplier, clamped to 0 .. 1.
    double alpha() const { return colorTransform_.alphaMultiplier; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform);
    // Local space to global space, through every ancestor (and scroll windows).
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;
    // Local space to the parent's space.
    Matrix contentToParent() const;

    const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> filters);

    // Only the parts of this object that lie under the mask's shape are shown
    // and hit. A mask on the tree draws in its own place; one off the tree is
    // placed in this object's parent's space. A mask masks one object at a
    // time and is not drawn or hit itself. A mask that is (or contains) this
    // object, or whose own mask leads back to it, is refused.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    DisplayObject* maskedObject() const { return maskOwner_; }
    // The mask's local space to global space.
    Matrix maskMatrix() const;

    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> rect);
    // A hint for the renderer, which may keep this object's pixels while
    // nothing inside it changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache);
    const std::string& blendMode() const { return blendMode_; }
    void setBlendMode(std::string_view mode);

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;

    // Bounds in the target's space; null means global. getRect leaves out strokes.
    Rectangle getBounds(const DisplayObject* targetCoordinateSpace) const;
    Rectangle getRect(const DisplayObject* targetCoordinateSpace) const;
    Point localToGlobal(const Point& point) const;
    Point globalToLocal(const Point& point) const;
    // A global point against the global bounds, or with shapeFlag against what
    // is drawn (fills at any alpha, strokes, bitmaps and text by their boxes).
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // The stage's latest pointer position in local space (0 off the stage).
    double mouseX() const;
    double mouseY() const;

    // Grows whenever this object or anything inside it changes.
    uint64_t version() const { return version_; }
    // Grows like version() except for changes of the object's own placement
    // (position, scale, rotation, matrix, colour, visibility, blend mode and
    // mask), which leave the pixels it draws in its own space as they were:
    // the renderer keeps a cacheAsBitmap object's pixels while this stands.
    uint64_t contentVersion() const { return version_ - placementChanges_; }

    // The target that takes a pointer at a local point: an interactive object,
    // or (for drawn content of an object that takes no input itself)
    // `claimed`, leaving the decision to the container.
    struct PickResult {
        InteractiveObject* target = nullptr;
        bool claimed = false;
    };
    virtual PickResult pick(const Point& local);
    // Whether anything drawn of this object (and its children) lies under the
    // local point, minding visibility, scroll window and mask.
    bool hitShape(const Point& local, bool asMask = false) const;
    // Adds the bounds of this object, mapped through `toTarget`, to `into`.
    void gatherBounds(const Matrix& toTarget, bool withStrokes, Rectangle& into) const;

protected:
    virtual Rectangle contentBounds(bool withStrokes) const;
    // Bounds by default, which is how text fields and bitmaps are hit.
    virtual bool hitTestContent(const Point& local, bool shapeFlag) const;
    virtual bool hitShapeContent(const Point& local) const { return hitTestContent(local, true); }
    virtual void gatherContent(const Matrix& toTarget, bool withStrokes, Rectangle& into) const;
    // Called before anything that changes how the object looks.
    void invalidate();
    // The scroll window and the mask let the local point through.
    bool insideClip(const Point& local) const;
    // After the object joined, left or changed stage.
    virtual void onStageChanged(Stage* previous) { (void)previous; }
    EventDispatcher* eventParent() const override;

private:
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class Stage;

    void setRotationParts(double degrees);
    void invalidatePlacement() {
        ++placementChanges_;
        invalidate();
    }

    static inline size_t live_ = 0;

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double rotationCos_ = 1;
    double rotationSin_ = 0;
    ColorTransform colorTransform_;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool leaving_ = false;  // its container is telling it that it is being removed
    std::string blendMode_ = "normal";
    std::vector<BitmapFilter> filters_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    std::optional<Rectangle> scrollRect_;
    uint64_t version_ = 0;
    uint64_t placementChanges_ = 0;  // own version steps that only moved or recoloured it
    uint64_t dirtyMark_ = 0;         // the stage's render round in which it last noted this object
};

}  // namespace rt
