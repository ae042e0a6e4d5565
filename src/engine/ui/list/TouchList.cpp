#include "engine/ui/list/TouchList.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"

namespace {

constexpr std::string_view TILE_POINT = "tilePoint";

int32_t toInt(double v) {
    return rt::Value(v).toInt();
}
int32_t toInt(int64_t v) {
    return rt::Value(double(v)).toInt();
}

}  // namespace

// --- Building and binding ---

void TouchList::setup(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const TileClass& tileClass,
                      std::string_view tileName, std::optional<std::string> pageName, int32_t obligateTiles) {
    obligate = obligateTiles;
    listSkin = skin;
    tileList.clear();
    pageList.clear();
    if (!skin || !tileClass) return;
    for (int i = 0;; ++i) {
        auto clip = skin->getChildByName(std::string(tileName) + std::to_string(i));
        if (!clip) break;
        std::shared_ptr<BaseUiTile> tile = tileClass();
        if (!tile) break;
        tile->setup(clip, skin);
        tileList.push_back(std::move(tile));
    }
    tileListLength = int32_t(tileList.size());
    startTileId = 0;
    if (canLayOut()) {
        const rt::DisplayObject& first = *tileList.front()->skin;
        const rt::DisplayObject& second = *tileList[1]->skin;
        if (first.x() != tileList.back()->skin->x()) {
            dir = DIR_X;
            tileStart = toInt(first.x());
            tileInterval = toInt(second.x() - first.x());
            tileSize = toInt(second.width());
        } else {
            dir = DIR_Y;
            tileStart = toInt(first.y());
            tileInterval = toInt(second.y() - first.y());
            tileSize = toInt(second.height());
        }
    } else {
        rt::log("TouchList", "a list needs at least two tiles named " + std::string(tileName));
    }

    if (pageName) {
        for (int i = 0;; ++i) {
            auto page = skin->getChildByName(*pageName + std::to_string(i));
            if (!page) break;
            if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(page.get())) {
                interactive->setMouseEnabled(false);
            }
            if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(page.get())) {
                container->setMouseChildren(false);
            }
            pageList.push_back(std::move(page));
        }
        if (!pageList.empty()) {
            const double firstX = pageList.front()->x();
            pageCenter = toInt((pageList.back()->x() - firstX) / 2 + firstX);
            pageInterval = pageList.size() > 1 ? toInt(pageList[1]->x() - firstX) : 0;
        }
    }
    currentTileId = 0;
    pointer = 0;
    isMoveing = false;
}

void TouchList::update(const rt::Value& data, int32_t gotoIndex) {
    touchListData = data;
    if (data.isNullish()) {
        clearTile();
        return;
    }
    if (!canLayOut()) return;
    const int32_t n = length();
    if (gotoIndex == -1) {
        if (int64_t(pointer) + tileListLength <= n) {
            for (int32_t k = 0; k < tileListLength; ++k) ringTile(k)->update(data[size_t(pointer + k)]);
            showPages();
            return;
        }
        gotoIndex = 0;
    }
    if (gotoIndex < 0 || gotoIndex >= n) gotoIndex = 0;
    currentTileId = gotoIndex;
    pointer = std::max(0, std::min(currentTileId, n - tileListLength));

    // The current item's tile rests at tileStart, even at the end of the data.
    startTileId = 0;
    int64_t p = int64_t(tileStart) - int64_t(tileInterval) * (currentTileId - pointer);
    for (int32_t i = 0; i < tileListLength; ++i) {
        BaseUiTile& tile = *tileList[size_t(i)];
        if (i < n) {
            tile.update(data[size_t(i + pointer)]);
            setCoord(tile, double(p));
            p += tileInterval;
        } else {
            tile.clear();
        }
    }
    showPages();
}

void TouchList::clearTile() {
    for (const auto& tile : tileList) tile->clear();
    for (const auto& page : pageList) page->setVisible(false);
}

rt::Value TouchList::getData(int32_t id) const {
    if (touchListData.isNullish()) return rt::Value::null();
    auto tile = getTile(id);
    return tile ? tile->data() : rt::Value::null();
}

std::shared_ptr<BaseUiTile> TouchList::getTile(int32_t id) const {
    if (touchListData.isNullish() || tileList.empty()) return nullptr;
    if (id == -1) {
        const int64_t k = (int64_t(currentTileId) - pointer) % tileListLength;
        return ringTile(k < 0 ? k + tileListLength : k);
    }
    if (id < 0 || id >= tileListLength) return nullptr;
    return tileList[size_t(id)];
}

std::shared_ptr<BaseUiTile> TouchList::dataIdToTile(int32_t id) const {
    if (id == -1) return getTile();
    if (touchListData.isNullish() || tileList.empty()) return nullptr;
    if (id < pointer || int64_t(id) >= int64_t(pointer) + tileListLength) return nullptr;
    return ringTile(id - pointer);
}

int32_t TouchList::length() const {
    return int32_t(std::min<size_t>(touchListData.size(), INT32_MAX));
}

const std::shared_ptr<BaseUiTile>& TouchList::ringTile(int64_t k) const {
    return tileList[size_t((startTileId + k) % tileListLength)];
}

double TouchList::coordOf(const BaseUiTile& tile) const {
    return dir == DIR_X ? tile.skin->x() : tile.skin->y();
}

void TouchList::setCoord(BaseUiTile& tile, double value) const {
    if (dir == DIR_X) {
        tile.skin->setX(value);
    } else {
        tile.skin->setY(value);
    }
}

// --- Page indicators ---

void TouchList::showPages() {
    if (pageList.empty()) return;
    const int32_t n = length();
    if (size_t(n) > pageList.size()) {
        // Too many pages to show: the row goes for good, later updates with
        // fewer items included.
        for (const auto& page : pageList) page->setVisible(false);
        pageList.clear();
        return;
    }
    const int64_t s = int64_t(pageCenter) - int64_t(pageInterval) * (n >> 1);
    for (size_t i = 0; i < pageList.size(); ++i) {
        rt::DisplayObject& page = *pageList[i];
        if (int64_t(i) >= n) {
            page.setVisible(false);
            continue;
        }
        page.setVisible(true);
        page.setX(double(s + int64_t(pageInterval) * int64_t(i)));
        setPageFrame(int32_t(i), int64_t(i) == currentTileId ? 2 : 1);
    }
}

void TouchList::setPageFrame(int32_t index, int frame) {
    if (index < 0 || size_t(index) >= pageList.size()) return;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(pageList[size_t(index)].get())) clip->gotoAndStop(frame);
}

void TouchList::makeCurrent(int32_t index) {
    if (currentTileId == index) return;
    setPageFrame(currentTileId, 1);
    currentTileId = index;
    setPageFrame(currentTileId, 2);
}

// --- Laying out the ring ---

int32_t TouchList::tilePoint() const {
    if (tileList.empty()) return 0;
    return toInt(coordOf(*ringTile(0)));
}

void TouchList::setTilePoint(double value) {
    if (!canLayOut() || value == coordOf(*ringTile(0))) return;
    int64_t p = toInt(value);
    for (int32_t k = 0; k < tileListLength; ++k, p += tileInterval) setCoord(*ringTile(k), double(p));
    recycle();
}

// Tiles that left the ring on one side move to the other and show the item
// that belongs there. One layout recycles in one direction only, so a skin
// whose spacing makes both tests pass cannot make it swing for ever.
void TouchList::recycle() {
    const int64_t n = length();
    const int64_t forwardEdge = int64_t(tileStart) - int64_t(tileInterval) * obligate;
    int direction = 0;
    for (;;) {
        const std::shared_ptr<BaseUiTile> first = ringTile(0);
        const double firstAt = coordOf(*first);
        if (direction >= 0 && pointer < n - tileListLength && firstAt < double(forwardEdge)) {
            direction = 1;
            ++pointer;
            moveStart += tileInterval;
            setCoord(*first, coordOf(*ringTile(tileListLength - 1)) + tileInterval);
            first->update(touchListData[size_t(pointer + tileListLength - 1)]);
            startTileId = (startTileId + 1) % tileListLength;
        } else if (direction <= 0 && pointer > 0 && firstAt > double(tileStart)) {
            direction = -1;
            --pointer;
            moveStart -= tileInterval;
            const std::shared_ptr<BaseUiTile> last = ringTile(tileListLength - 1);
            setCoord(*last, firstAt - tileInterval);
            last->update(touchListData[size_t(pointer)]);
            startTileId = (startTileId + tileListLength - 1) % tileListLength;
        } else {
            return;
        }
    }
}

bool TouchList::getTweenValue(std::string_view name, double& value) const {
    if (name != TILE_POINT) return false;
    value = tilePoint();
    return true;
}

void TouchList::setTweenValue(std::string_view name, double value) {
    if (name == TILE_POINT) setTilePoint(value);
}

// --- Dragging, snapping, gliding ---

void TouchList::move(int32_t distance) {
    if (distance == moveNum || touchListData.isNullish()) return;
    moveEndRect = toInt(int64_t(distance) - moveNum);
    moveNum = distance;
    if (!isMoveing) {
        QvTween::del(this);
        stopGlide();
        isMoveing = true;
        moveStart = tilePoint();
    }
    setTilePoint(double(int64_t(moveStart) - moveNum));
}

void TouchList::moveEnd() {
    const int64_t n = length();
    if (isMoveing && isInertia && !isInertiaing && pointer > 0 && pointer + tileListLength < n) {
        isMoveing = false;
        startGlide();
        return;
    }
    stopGlide();
    isMoveing = false;
    const int64_t start = tileStart;
    const int64_t interval = tileInterval;
    const int64_t at = tilePoint();
    if (!isAuto) {
        // A free list stays where the finger left it, except past its ends.
        if (n < tileListLength) {
            snapTo(start, 300);
        } else if (pointer == 0 && at > start) {
            snapTo(start, 300);
        } else if (pointer == n - tileListLength && at < start - interval) {
            snapTo(start - interval, 300);
        }
    } else {
        // A flick (a last step of more than 10 px) or a third of a tile turns the page.
        const int64_t third = tileSize / 3;
        if (moveNum > 0) {
            if (moveEndRect > 10 || at < start - third) {
                if (n <= int64_t(tileListLength) - obligate) {
                    snapTo(start, 200);
                } else {
                    makeCurrent(pointer + 1);
                    snapTo(start - interval, 200, true);
                }
            } else {
                makeCurrent(pointer);
                snapTo(start, 200);
            }
        } else if (moveEndRect < -10 || at > start - 2 * third + tileSize - interval) {
            makeCurrent(pointer);
            snapTo(start, 200, false);
        } else {
            makeCurrent(pointer + 1);
            snapTo(start - interval, 200);
        }
    }
    moveNum = 0;
}

void TouchList::moveStop() {
    moveNum = 0;
    QvTween::del(this);
    stopGlide();
    isMoveing = false;
    isInertiaing = false;
}

void TouchList::snapTo(int64_t value, int32_t ms, std::optional<bool> pageTurn) {
    rt::Callback done;
    rt::Value param = rt::Value::null();
    if (pageTurn) {
        done = rt::listener(this, &TouchList::onSnapEnd);
        param = *pageTurn;
    }
    std::shared_ptr<rt::Object> self = weak_from_this().lock();
    if (!self) {
        // Not owned by a shared_ptr, so nothing can hold it for a tween.
        setTilePoint(double(value));
        if (pageTurn) onSnapEnd(param);
        return;
    }
    QvTween::to(self, ms, {{std::string(TILE_POINT), double(value)}}, done, param);
}

void TouchList::onSnapEnd(const rt::Value& forward) {
    dispatchEvent(PAGE_TURN, forward);
}

void TouchList::startGlide() {
    isInertiaing = true;
    speed_ = std::min(std::max(moveEndRect, -inertiaMax), inertiaMax);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlide));
}

// Stops a glide and the snap that waits after one: a new drag or a freeze
// must not be followed by a snap from the glide before it.
void TouchList::stopGlide() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlide));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlideWait));
    isInertiaing = false;
}

void TouchList::onGlide(const rt::Value&) {
    const int64_t n = length();
    const int64_t at = tilePoint();
    bool ended;
    if (speed_ > 0) {
        speed_ -= inertiaMinusSpeed;
        ended = speed_ < 0 || (pointer == n - tileListLength && at < int64_t(tileStart) - tileInterval - 100);
    } else {
        speed_ += inertiaMinusSpeed;
        ended = speed_ > 0 || (pointer == 0 && at > int64_t(tileStart) + 100);
    }
    if (!ended) {
        setTilePoint(double(at - speed_));
        return;
    }
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlide));
    waitedFrames_ = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlideWait));
}

// Four frames pass after a glide, and the fifth snaps the list.
void TouchList::onGlideWait(const rt::Value&) {
    if (++waitedFrames_ < 5) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TouchList::onGlideWait));
    moveEnd();
}
