#include "engine/ui/list/TouchScroll.h"

#include "engine/event/EventManager.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Event.h"

namespace {

int32_t toInt(double v) {
    return rt::Value(v).toInt();
}

}  // namespace

TouchScroll::~TouchScroll() {
    stopGlide();
}

void TouchScroll::setup(const std::shared_ptr<rt::DisplayObject>& scrolled, std::string_view direction,
                        const std::shared_ptr<rt::DisplayObject>& window) {
    stopGlide();
    content = scrolled;
    dir = std::string(direction);
    mask = window;
    isMoveing = false;
    if (!content || !mask) return;
    if (dir == DIR_X) {
        minSite = toInt(mask->x() - (content->width() - mask->width()));
        maxSite = toInt(mask->x());
    } else {
        minSite = toInt(mask->y() - (content->height() - mask->height()));
        maxSite = toInt(mask->y());
    }
}

double TouchScroll::tilePoint() const {
    if (!content) return 0;
    return dir == DIR_X ? content->x() : content->y();
}

void TouchScroll::setTilePoint(double value) {
    if (!content) return;
    // The upper bound last: content shorter than the window has minSite above
    // maxSite and rests at the window's start.
    if (value < minSite) value = minSite;
    if (value > maxSite) value = maxSite;
    if (dir == DIR_X) {
        content->setX(value);
    } else {
        content->setY(value);
    }
}

void TouchScroll::move(int32_t distance) {
    if (distance == moveNum) return;
    speed = double(distance) - double(moveNum);
    moveNum = distance;
    if (!isMoveing) {
        isMoveing = true;
        moveStart = toInt(tilePoint());
        stopGlide();
    }
    setTilePoint(double(moveStart) - double(moveNum));
}

// moveNum is kept: a new drag whose first distance equals the last one's
// final distance moves nothing until the distance changes.
void TouchScroll::moveEnd() {
    isMoveing = false;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchScroll::onGlide));
}

void TouchScroll::onGlide(const rt::Value&) {
    bool ended;
    if (speed > 0) {
        speed -= speed <= 15 ? 2 : SPEED;
        ended = speed < 0;
    } else {
        speed += speed >= -15 ? 2 : SPEED;
        ended = speed > 0;
    }
    if (ended) {
        stopGlide();
        return;
    }
    setTilePoint(tilePoint() - speed);
}

void TouchScroll::stopGlide() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchScroll::onGlide));
}
