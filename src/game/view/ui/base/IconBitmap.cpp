/*
 * Shows an icon taken from the picture cache, or waits for it on the event hub, then scales it to
 * the box and centres it. Cached and newly loaded pictures both end in take, which ends the wait,
 * fits the picture and then runs the callback. A non-empty addEvent means a listener is
 * registered, so stopWaiting can be called at any time.
 */
#include "game/view/ui/base/IconBitmap.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/BitmapData.h"

IconBitmap::IconBitmap(int boxWidth, int boxHeight)
    : bitWidth(boxWidth == 0 ? UiConfig::ICON_SIZE : boxWidth),
      bitHeight(boxHeight == 0 ? UiConfig::ICON_SIZE : boxHeight) {}

IconBitmap::~IconBitmap() {
    stopWaiting();
}

void IconBitmap::update(int iconId, rt::Task onComplete, bool isPartner) {
    if (iconId == lostId) return;
    std::string path = isPartner ? IconLoad::getPartnerUrl(iconId) : IconLoad::getUrl(iconId);
    lostId = iconId;
    fun = std::move(onComplete);
    // Runs before addEvent is overwritten, because the old listener is removed by that name; left
    // in place, the earlier icon could arrive later and replace this one.
    stopWaiting();
    if (auto cached = IconLoad::iconList.find(path); cached != IconLoad::iconList.end()) {
        take(cached->second);
        return;
    }
    setBitmapData(nullptr);
    addEvent = IconLoad::eventOf(path);
    EventManager::addEventListener(addEvent, rt::listener(this, &IconBitmap::onLoaded));
    IconLoad::loadData(path);
}

void IconBitmap::setDisable(bool disable) {
    if (disable) {
        setFilters({UiConfig::DISABLE_CMF});
    } else {
        setFilters({});
    }
}

void IconBitmap::setX(double x) {
    _x = x;
    layout();
}

void IconBitmap::setY(double y) {
    _y = y;
    layout();
}

void IconBitmap::onLoaded(const rt::Value& bitmap) {
    take(bitmap.native<rt::BitmapData>());
}

void IconBitmap::take(std::shared_ptr<rt::BitmapData> bitmap) {
    stopWaiting();
    setBitmapData(bitmap);
    if (bitmap && !bitmap->empty()) {
        setScaleX(double(bitWidth) / bitmap->width());
        setScaleY(double(bitHeight) / bitmap->height());
    }
    setSmoothing(true);
    layout();
    // Moved out and emptied before the call, so an update made inside the callback keeps the
    // callback it stores.
    rt::Task done = std::move(fun);
    fun = {};
    done.invoke();
}

void IconBitmap::stopWaiting() {
    if (addEvent.empty()) return;
    EventManager::removeEventListener(addEvent, rt::listener(this, &IconBitmap::onLoaded));
    addEvent.clear();
}

void IconBitmap::layout() {
    // The scaled picture fills the box, so the box's top-left corner lies
    // half a box (whole pixels) before the logical point whatever the
    // picture's own size: a 1 x 1 placeholder covers the box like an icon.
    const auto& data = bitmapData();
    if (!data || data->empty()) return;
    // Goes to the base setter, since this class's own setX would overwrite the logical point and
    // call layout again without end. With an 80-wide box and _x at 44 the picture is drawn at 4; a
    // 45-wide box shifts by 22, as int division drops the half.
    rt::Bitmap::setX(_x - (bitWidth / 2));
    rt::Bitmap::setY(_y - (bitHeight / 2));
}
