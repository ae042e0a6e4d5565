#include "engine/ui/list/DragList.h"

#include <string>

#include "engine/touch/Touch.h"
#include "runtime/display/DisplayObjectContainer.h"

DragList::DragList(const std::shared_ptr<rt::DisplayObjectContainer>& listSkin,
                   const TouchList::TileClass& tiles, Options options)
    : list_(std::make_shared<TouchList>()) {
    list_->isAuto = false;
    list_->isInertia = options.inertia;
    list_->dir = std::string(options.dir);
    list_->setup(listSkin, tiles, options.tileName);
    touch_ = std::make_shared<Touch>(options.area ? options.area : listSkin);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &DragList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &DragList::onMoveEnd));
}

DragList::~DragList() {
    touch_->stop();
}

void DragList::start() {
    touch_->start();
}

void DragList::stop() {
    touch_->stop();
}

// Along the direction the list's tiles lie in, which setup reads from them.
void DragList::onMove(const rt::Value&) {
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void DragList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
