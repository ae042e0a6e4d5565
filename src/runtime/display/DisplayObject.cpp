/*
 * Keeps the placement, look and clipping of one node of the display tree and answers bounds and
 * hit questions from them. Setters that find a real change call invalidate() or
 * invalidatePlacement() before storing it, because the stage records the area covered until then.
 * Scale and rotation are held beside the matrix, and the geometry setters keep the two in step.
 * Bounds and hit tests pass through the scroll window and end in virtual content methods that
 * subclasses replace. Mask links run both ways, owning from the masked object and plain on the way
 * back.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

// Mask tests running inside one another beyond this depth count as a miss, which ends the
// recursion.
constexpr int MAX_MASK_NESTING = 8;

uint64_t nextInstanceNumber() {
    static uint64_t counter = 0;
    return ++counter;
}

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
// -90, and -180 becomes 180. Infinite and NaN angles become 0 here, whereas the position and scale
// setters ignore them.
double normalizeDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The object's bounds in the target's space (null: the stage's), with or
// without strokes; empty when the target's own space cannot be inverted.
Rectangle boundsIn(const DisplayObject& object, const DisplayObject* target, bool withStrokes) {
    // For the object's own space the matrix stays the identity, so local bounds are available even
    // when the object is scaled to zero.
    Matrix m;
    if (target != &object) {
        m = object.concatenatedMatrix();
        if (target) {
            Matrix inverse = target->concatenatedMatrix();
            if (!inverse.invert()) return {};
            m.concat(inverse);
        }
    }
    Rectangle r;
    object.gatherBounds(m, withStrokes, r);
    return r;
}

}  // namespace

DisplayObject::DisplayObject() : name_("instance" + std::to_string(nextInstanceNumber())) {
    ++live_;
}

DisplayObject::~DisplayObject() {
    --live_;
    // The mask may outlive this object through other owners.
    if (mask_) mask_->maskOwner_ = nullptr;
}

void DisplayObject::setName(std::string_view name) {
    if (name.empty() || name == name_) return;
    name_ = std::string(name);
}

void DisplayObject::setX(double x) {
    if (x == matrix_.tx || !std::isfinite(x)) return;
    invalidatePlacement();
    matrix_.tx = x;
}

void DisplayObject::setY(double y) {
    if (y == matrix_.ty || !std::isfinite(y)) return;
    invalidatePlacement();
    matrix_.ty = y;
}

// Builds the matrix column from the stored sine and cosine and not from the old column, so a scale
// of 0 does not lose the rotation.
void DisplayObject::setScaleX(double scale) {
    if (scale == scaleX_ || !std::isfinite(scale)) return;
    invalidatePlacement();
    scaleX_ = scale;
    matrix_.a = rotationCos_ * scale;
    matrix_.b = rotationSin_ * scale;
}

void DisplayObject::setScaleY(double scale) {
    if (scale == scaleY_ || !std::isfinite(scale)) return;
    invalidatePlacement();
    scaleY_ = scale;
    matrix_.c = -rotationSin_ * scale;
    matrix_.d = rotationCos_ * scale;
}

void DisplayObject::setRotation(double degrees) {
    degrees = normalizeDegrees(degrees);
    if (degrees == rotation_) return;
    invalidatePlacement();
    setRotationParts(degrees);
    // All four entries are rebuilt from the angle and the two scales, so a skew given through
    // setMatrix() does not survive a rotation.
    matrix_.a = rotationCos_ * scaleX_;
    matrix_.b = rotationSin_ * scaleX_;
    matrix_.c = -rotationSin_ * scaleY_;
    matrix_.d = rotationCos_ * scaleY_;
}

void DisplayObject::setRotationParts(double degrees) {
    rotation_ = degrees;
    // Exact values for the right angles, so a quarter turn leaves no dust.
    if (degrees == 0 || degrees == 90 || degrees == 180 || degrees == -90) {
        // The angle is already normalized here, so three quarters of a turn arrives as -90.
        rotationCos_ = degrees == 0 ? 1 : degrees == 180 ? -1 : 0;
        rotationSin_ = degrees == 90 ? 1 : degrees == -90 ? -1 : 0;
        return;
    }
    double rad = degrees * std::numbers::pi / 180;
    rotationCos_ = std::cos(rad);
    rotationSin_ = std::sin(rad);
}

double DisplayObject::width() const {
    Rectangle r;
    // The box is taken after scale and rotation: content of 100 x 20 turned by 90 degrees has
    // width 20.
    gatherBounds(contentToParent(), true, r);
    return r.width;
}

double DisplayObject::height() const {
    Rectangle r;
    gatherBounds(contentToParent(), true, r);
    return r.height;
}

void DisplayObject::setWidth(double width) {
    // Measured in the object's own space, so the current scale has no part in it: content 50 wide
    // set to 100 gets scaleX 2. Without any width there is nothing to divide by and the scale
    // stays.
    Rectangle local = getBounds(this);
    if (local.width > 0 && std::isfinite(width)) setScaleX(width / local.width);
}

void DisplayObject::setHeight(double height) {
    Rectangle local = getBounds(this);
    if (local.height > 0 && std::isfinite(height)) setScaleY(height / local.height);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN would pass through clamp unchanged, so it is turned away first.
    if (std::isnan(alpha)) return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == colorTransform_.alphaMultiplier) return;
    invalidatePlacement();
    colorTransform_.alphaMultiplier = alpha;
}

void DisplayObject::setVisible(bool visible) {
    if (visible == visible_) return;
    invalidatePlacement();
    visible_ = visible;
}

void DisplayObject::setMatrix(const Matrix& m) {
    if (m == matrix_) return;
    invalidatePlacement();
    matrix_ = m;
    // The matrix is kept as given and the parts are read from it. A mirrored matrix has a negative
    // determinant, which is put on scaleY: a = -1, d = 1 reads as scaleX 1, scaleY -1, rotation
    // 180.
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    // A zero x axis has no direction; atan2 could answer 180 for a negative zero.
    double degrees = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    setRotationParts(normalizeDegrees(degrees));
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (transform == colorTransform_) return;
    invalidatePlacement();
    colorTransform_ = transform;
    colorTransform_.alphaMultiplier = std::clamp(colorTransform_.alphaMultiplier, 0.0, 1.0);
}

Matrix DisplayObject::contentToParent() const {
    if (!scrollRect_) return matrix_;
    // The shift comes before the matrix, in unscaled content units: with a window at y = 40, the
    // content point (0, 40) lands on the object's position.
    Matrix m(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y);
    m.concat(matrix_);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentToParent();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->contentToParent());
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform t = colorTransform_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) t.concat(p->colorTransform_);
    return t;
}

void DisplayObject::setFilters(std::vector<BitmapFilter> filters) {
    if (filters == filters_) return;
    // Filters change the drawn pixels, so this is not a placement change and contentVersion()
    // grows.
    invalidate();
    filters_ = std::move(filters);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask == mask_) return;
    // A mask whose own masks lead back here, or a container of this object,
    // would mask itself and hold itself alive.
    for (const DisplayObject* m = mask.get(); m; m = m->mask_.get()) {
        if (m == this) return;
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(mask.get()); c && c->contains(this)) return;
    invalidatePlacement();
    if (mask_) mask_->maskOwner_ = nullptr;
    // The previous owner must let go before the new link is made, since its setMask(nullptr)
    // clears maskOwner_ on this same mask. The parameter keeps the mask alive meanwhile.
    if (mask && mask->maskOwner_) mask->maskOwner_->setMask(nullptr);
    mask_ = std::move(mask);
    if (mask_) mask_->maskOwner_ = this;
}

Matrix DisplayObject::maskMatrix() const {
    if (!mask_) return Matrix();
    if (mask_->parent_) return mask_->concatenatedMatrix();
    Matrix m = mask_->contentToParent();
    if (parent_) m.concat(parent_->concatenatedMatrix());
    return m;
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
    if (rect == scrollRect_) return;
    // Scrolling moves the content under the window without touching matrix_, so it counts as a
    // content change.
    invalidate();
    scrollRect_ = rect;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache == cacheAsBitmap_) return;
    invalidate();
    cacheAsBitmap_ = cache;
}

void DisplayObject::setBlendMode(std::string_view mode) {
    if (mode.empty() || mode == blendMode_) return;
    invalidatePlacement();
    blendMode_ = std::string(mode);
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsIn(*this, target, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* target) const {
    return boundsIn(*this, target, false);
}

Point DisplayObject::localToGlobal(const Point& point) const {
    return concatenatedMatrix().transformPoint(point);
}

Point DisplayObject::globalToLocal(const Point& point) const {
    Matrix inverse = concatenatedMatrix();
    if (!inverse.invert()) return {};
    return inverse.transformPoint(point);
}

// Without shapeFlag only the global box counts, whether or not the object is visible. With it, the
// object's own visibility, window and mask count too, but not those of its ancestors.
bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(x, y);
    Matrix inverse = concatenatedMatrix();
    if (!inverse.invert()) return false;
    return hitShape(inverse.transformPoint({x, y}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

double DisplayObject::mouseX() const {
    return stage_ ? globalToLocal(stage_->pointer()).x : 0;
}

double DisplayObject::mouseY() const {
    return stage_ ? globalToLocal(stage_->pointer()).y : 0;
}

// A plain display object takes no input, so it never names a target; its container's pick()
// decides what a claim leads to.
DisplayObject::PickResult DisplayObject::pick(const Point& local) {
    PickResult r;
    r.claimed = hitShape(local);
    return r;
}

bool DisplayObject::hitShape(const Point& local, bool asMask) const {
    // A mask is tested with asMask set, because its maskOwner_ would otherwise make every test
    // fail. An invisible mask therefore still masks, while its own window and mask still apply
    // below.
    if (!asMask && (!visible_ || maskOwner_)) return false;
    if (!insideClip(local)) return false;
    return hitShapeContent(local);
}

void DisplayObject::gatherBounds(const Matrix& toTarget, bool withStrokes, Rectangle& into) const {
    // The window hides everything outside it, so it is the whole of the bounds.
    if (scrollRect_) {
        into = into.unionWith(toTarget.transformRect(*scrollRect_));
        return;
    }
    gatherContent(toTarget, withStrokes, into);
}

Rectangle DisplayObject::contentBounds(bool withStrokes) const {
    (void)withStrokes;
    return {};
}

bool DisplayObject::hitTestContent(const Point& local, bool shapeFlag) const {
    (void)shapeFlag;
    return contentBounds(true).containsPoint(local);
}

void DisplayObject::gatherContent(const Matrix& toTarget, bool withStrokes, Rectangle& into) const {
    into = into.unionWith(toTarget.transformRect(contentBounds(withStrokes)));
}

void DisplayObject::invalidate() {
    // Every ancestor's version grows but only this object's placementChanges_ did. Moving a child
    // thus leaves the child's contentVersion() as it was and raises its parent's, whose pixels
    // include the child.
    for (DisplayObject* o = this; o; o = o->parent_) ++o->version_;
    // A mask's change shows in the object it masks.
    if (maskOwner_) {
        for (DisplayObject* o = maskOwner_; o; o = o->parent_) ++o->version_;
        // A mask off the tree has no stage of its own, so the change reaches the stage through the
        // masked object.
        if (maskOwner_->stage_) maskOwner_->stage_->noteChange(*maskOwner_);
    }
    if (stage_) stage_->noteChange(*this);
}

bool DisplayObject::insideClip(const Point& local) const {
    if (scrollRect_ && !scrollRect_->containsPoint(local)) return false;
    if (mask_) {
        // A mask inside what it masks, or masks that mask each other's
        // containers, would test each other without end; a few levels of masks
        // within masks is all art uses.
        static int nesting = 0;
        // The counter is shared by all objects, because the recursion passes from one object to
        // another.
        if (nesting >= MAX_MASK_NESTING) return false;
        // The point goes from local to global space and from there into the mask's space, as the
        // mask may sit in another branch or off the tree. A mask matrix without an inverse lets
        // nothing through.
        Matrix toMask = maskMatrix();
        if (!toMask.invert()) return false;
        Point global = concatenatedMatrix().transformPoint(local);
        ++nesting;
        bool inside = mask_->hitShape(toMask.transformPoint(global), true);
        --nesting;
        if (!inside) return false;
    }
    return true;
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

}  // namespace rt
