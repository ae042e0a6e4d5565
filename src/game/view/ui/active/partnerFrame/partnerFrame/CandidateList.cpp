#include "game/view/ui/active/partnerFrame/partnerFrame/CandidateList.h"

#include <charconv>
#include <string>

#include "engine/touch/Touch.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/display/DisplayObjectContainer.h"

CandidateList::CandidateList(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                             const TouchList::TileClass& tiles)
    : skin_(skin) {
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->setup(skin_, tiles, "tile_");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &CandidateList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &CandidateList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &CandidateList::onMoveEnd));
}

CandidateList::~CandidateList() {
    if (touch_) touch_->stop();
}

void CandidateList::show() {
    if (touch_) touch_->start();
}

void CandidateList::hide() {
    if (touch_) touch_->stop();
}

void CandidateList::redraw(int gotoIndex) {
    if (!list_) return;
    rt::Value data = rt::Value::array();
    for (const auto& vo : items_) data.push(rt::Value(vo));
    list_->update(data, gotoIndex);
}

void CandidateList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name.rfind("tile_", 0) != 0) return;
    int n = -1;
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
    if (auto vo = list_->getData(n).native<PartnerVO>()) pick(vo);
}

void CandidateList::onMove(const rt::Value&) {
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void CandidateList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
