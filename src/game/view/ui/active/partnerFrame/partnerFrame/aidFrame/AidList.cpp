#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidList.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/PartnerData.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidTile.h"
#include "runtime/display/DisplayObjectContainer.h"

AidList::AidList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->setup(skin_, TouchList::tileClass<AidTile>(), "tile_");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AidList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &AidList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &AidList::onMoveEnd));
}

AidList::~AidList() {
    if (touch_) touch_->stop();
}

void AidList::show() {
    if (touch_) touch_->start();
}

void AidList::hide() {
    if (touch_) touch_->stop();
}

void AidList::update(const std::shared_ptr<PartnerVO>& host) {
    if (!list_ || !host) return;
    for (const auto& tile : list_->tileList)
        if (auto row = std::dynamic_pointer_cast<AidTile>(tile)) row->setByAid(host);
    items_.clear();
    for (const auto& vo : PartnerData::data) {
        if (vo == host || PartnerData::isByAid(vo) || vo->aidServerId == host->serverId) continue;
        items_.push_back(vo);
    }
    rt::Value data = rt::Value::array();
    for (const auto& vo : items_) data.push(rt::Value(vo));
    list_->update(data);
}

void AidList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name.rfind("tile_", 0) != 0) return;
    int n = -1;
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
    const rt::Value item = list_->getData(n);
    if (item.native<PartnerVO>()) EventManager::dispatchEvent(ADD_AID_ROLE, item);
}

void AidList::onMove(const rt::Value&) {
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void AidList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
