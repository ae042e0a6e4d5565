/*
 * Joins a TouchList, which draws the records as tiles, to a Touch on the same skin, which turns
 * drags into list movement. Touch handling runs only between show and hide, and the skin is
 * attached to the tip for the same span.
 */
#include "game/view/fight/overlay/tips/TipsBuffList.h"

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "game/view/fight/overlay/tips/TipsBuffListTile.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

TipsBuffList::TipsBuffList(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::Sprite>(CLASS_NAME);
    if (!skin) skin = std::make_shared<rt::Sprite>();
    // Without a hit area height stays 0, and the tip reserves no room for the list.
    if (auto hit = skin->getChildByName("hitMc")) height = hit->height();
    list = std::make_shared<TouchList>();
    list->setup(skin, TouchList::tileClass<TipsBuffListTile>(), TILE_NAME);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &TipsBuffList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &TipsBuffList::onMoveEnd));
}

TipsBuffList::~TipsBuffList() {
    touch_->stop();
}

void TipsBuffList::show(int x, int y, const std::vector<std::shared_ptr<BuffReportVO>>& records) {
    touch_->start();
    skin->setX(x);
    skin->setY(y);
    // The parent is held weakly because the tip owns this list; a strong pointer would keep both
    // alive forever.
    if (auto parent = parent_.lock()) parent->addChild(skin);
    auto items = rt::Value::array({});
    for (const auto& record : records) items.push(rt::Value(record));
    list->update(items);
}

void TipsBuffList::hide() {
    touch_->stop();
    if (auto* parent = skin->parent()) parent->removeChild(skin.get());
}

void TipsBuffList::onMove(const rt::Value&) {
    // The distance runs from the current point back to the start: a drag up from y = 300 to 260
    // gives 40.
    list->move(list->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                             : touch_->startY - touch_->stageY);
}

void TipsBuffList::onMoveEnd(const rt::Value&) {
    list->moveEnd();
}
