/*
 * Loads the shared mark and region pictures by class name and recycles mark objects. The free list
 * is a stack: the mark returned last is handed out first, and both ends of that trade reset the
 * links, because the same next field also chains a map's live marks.
 */
#include "game/view/ui/fixed/map/MapMark.h"

#include "game/data/player/PlayerData.h"
#include "game/view/ui/fixed/map/MarkBitmap.h"
#include "runtime/display/Bitmap.h"
#include "runtime/skin/ClassRegistry.h"

std::shared_ptr<rt::BitmapData> MapMark::picture(std::string_view className) {
    auto bitmap =
        rt::ClassRegistry::instance().create<rt::Bitmap>(std::string(PREFIX) + std::string(className));
    return bitmap ? bitmap->bitmapData() : nullptr;
}

void MapMark::init() {
    chest = picture("ChestMark");
    mob = picture("MobMark");
    ally = picture("AllyMark");
    task = picture("TaskMark");
    my = picture("MyMark");
    smallMapList.clear();
    for (int key = 0; key <= 6; ++key)
        smallMapList[std::to_string(key)] = picture("SmallReg_" + std::to_string(key) + "_mc");
    for (const char* key : {"11_1", "11_2"})
        smallMapList[key] = picture(std::string("SmallReg_") + key + "_mc");
}

std::shared_ptr<rt::BitmapData> MapMark::getMyIcon() {
    // The style is read at each call, so a changed style shows only after a caller asks again.
    myIcon = picture("SmallRole_" + std::to_string(PlayerData::styleId()));
    return myIcon;
}

std::shared_ptr<MarkBitmap> MapMark::getMarkBitmap() {
    if (!pool_) return std::make_shared<MarkBitmap>();
    auto mark = pool_;
    pool_ = std::move(mark->next);
    // Otherwise the mark would go out still holding the rest of the free list.
    mark->next = nullptr;
    return mark;
}

void MapMark::inMarkBitmapPool(const std::shared_ptr<MarkBitmap>& mark) {
    if (!mark) return;
    // The back link is a raw pointer and must not outlast the map's list.
    mark->prev = nullptr;
    mark->next = std::move(pool_);
    pool_ = mark;
}

size_t MapMark::poolSize() {
    size_t n = 0;
    for (const MarkBitmap* at = pool_.get(); at; at = at->next.get()) ++n;
    return n;
}

void MapMark::clearPool() {
    while (pool_) pool_ = std::move(pool_->next);
}
