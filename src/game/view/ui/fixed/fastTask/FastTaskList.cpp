/*
 * Shows the task list as a clipped column at the right edge and turns drags and taps on it into
 * scrolling and actions. While the list is shown, a TaskData::UPDATE refills its rows from
 * TaskData::data. Folding is a round trip through events: a tap on "btn" sends SHOW_TYPE, the host
 * answers with showBack, and the end of that tween sends AFTER_RETRACT, on which the host calls
 * hide. Unrolling and rolling up both drive clipHeight through setTweenValue.
 */
#include "game/view/ui/fixed/fastTask/FastTaskList.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/task/TaskData.h"
#include "game/view/ui/active/task/TaskEntryRef.h"
#include "game/view/ui/fixed/fastTask/FastTaskTile.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr std::string_view TILE = "tile_";
constexpr std::string_view CLIP_HEIGHT = "clipHeight";
constexpr int SLIDE_MS = 200;

// Ten frames as whole milliseconds: at 30 frames a second 1000 / 30 * 10 is cut to 333.
int tenFramesMs() {
    return static_cast<int>(1000.0 / StageManager::frameRate * 10);
}

}  // namespace

FastTaskList::FastTaskList(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) skin = std::make_shared<rt::Sprite>();
    if (auto btn = skin->getChild<rt::DisplayObjectContainer>("btn")) {
        btn->setMouseChildren(false);
        if (auto word = btn->getChild<rt::MovieClip>("wordMc")) word->gotoAndStop(2);
    }
    skin->setName("fastTaskList");
    // Measured once, before the first scroll rect is set; unfold grows the window to this height
    // and showBack starts from it.
    fullHeight = skin->height();
    clipHeight = fullHeight;
    list = std::make_shared<TouchList>();
    list->setup(skin, TouchList::tileClass<FastTaskTile>(), TILE);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &FastTaskList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &FastTaskList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &FastTaskList::onMoveEnd));
}

FastTaskList::~FastTaskList() {
    touch_->stop();
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &FastTaskList::refresh));
}

void FastTaskList::show() {
    EventManager::addEventListener(TaskData::UPDATE, rt::listener(this, &FastTaskList::refresh));
    parent_->addChild(skin);
    touch_->start();
    refresh();
    unfold();
    if (skin->x() != shownX()) QvTween::to(skin, SLIDE_MS, {{"x", shownX()}});
}

void FastTaskList::hide() {
    // The host hides both looks together, so this may run on a list that is not on the display;
    // there is then nothing to undo.
    if (!skin->parent()) return;
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &FastTaskList::refresh));
    skin->parent()->removeChild(skin.get());
    touch_->stop();
    QvTween::del(this);
}

void FastTaskList::align() {
    skin->setX(shownX());
    skin->setY((StageManager::height >> 1) - HALF_HEIGHT);
}

// The skin's origin is its left edge, so an open main bar puts it just past the screen: with a
// stage 960 wide, x is 960 while the bar is open and 960 - 245 = 715 otherwise.
int FastTaskList::shownX() const {
    return mainBarOpen_ ? StageManager::width : StageManager::width - WIDTH;
}

void FastTaskList::onMainBarOpenOrClose(bool open) {
    mainBarOpen_ = open;
    QvTween::to(skin, SLIDE_MS, {{"x", shownX()}});
}

void FastTaskList::refresh(const rt::Value&) {
    rt::Value entries = rt::Value::array();
    for (size_t i = 0; i < TaskData::data.size(); ++i)
        entries.set(i, rt::Value(std::make_shared<TaskEntryRef>(TaskData::data[i])));
    list->update(entries);
}

void FastTaskList::unfold() {
    // Sets the small window at once, so the full column does not show before the first tween step.
    // The tween needs a shared_ptr to this object, so the list must be owned by one before show is
    // called.
    setTweenValue(CLIP_HEIGHT, FOLDED_HEIGHT);
    QvTween::to(std::static_pointer_cast<FastTaskList>(shared_from_this()), tenFramesMs(),
                {{std::string(CLIP_HEIGHT), fullHeight}});
}

void FastTaskList::showBack() {
    setTweenValue(CLIP_HEIGHT, fullHeight);
    QvTween::to(std::static_pointer_cast<FastTaskList>(shared_from_this()), tenFramesMs(),
                {{std::string(CLIP_HEIGHT), FOLDED_HEIGHT}}, rt::listener(this, &FastTaskList::onFolded));
}

void FastTaskList::onFolded(const rt::Value&) {
    EventManager::dispatchEvent(AFTER_RETRACT, false);
}

bool FastTaskList::getTweenValue(std::string_view name, double& value) const {
    if (name != CLIP_HEIGHT) return false;
    value = clipHeight;
    return true;
}

void FastTaskList::setTweenValue(std::string_view name, double value) {
    if (name != CLIP_HEIGHT) return;
    clipHeight = value;
    skin->setScrollRect(rt::Rectangle(0, 0, WIDTH, clipHeight));
}

void FastTaskList::onClick(const rt::Value& target) {
    // Climbs from the pressed object towards the skin until a name tells what was hit; reaching
    // the skin itself means the press does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "btn") {
            EventManager::dispatchEvent(SHOW_TYPE, true);
            return;
        }
        const size_t tile = name.find(TILE);
        if (tile == std::string::npos) continue;
        // The digits after "tile_" are the row's index in the list's data: "tile_12" gives 12. A
        // row whose data holds no entry is ignored.
        const int id =
            rt::Value(rt::stringToNumber(std::string_view(name).substr(tile + TILE.size()))).toInt();
        if (auto entry = FastTaskTile::entryOf(list->getData(id))) FastTaskTile::actOn(*entry);
        return;
    }
}

void FastTaskList::onMove(const rt::Value&) {
    // Start minus current position, so a finger dragged up from 300 to 260 passes 40.
    list->move(list->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                             : touch_->startY - touch_->stageY);
}

void FastTaskList::onMoveEnd(const rt::Value&) {
    list->moveEnd();
}
