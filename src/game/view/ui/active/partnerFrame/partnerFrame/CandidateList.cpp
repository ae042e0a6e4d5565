/*
 * Keeps a horizontal drag list over the skin it is given, fills it from items_ on redraw, and
 * turns a click on a tile back into the partner behind it, which goes to the subclass's pick.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/CandidateList.h"

#include <charconv>
#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/display/DisplayObjectContainer.h"

CandidateList::CandidateList(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                             const TouchList::TileClass& tiles)
    : skin_(skin) {
    if (!skin_) return;
    drag_ = std::make_shared<DragList>(skin_, tiles, DragList::Options{.dir = TouchList::DIR_X});
    // The list belongs to the drag wrapper; without a skin both stay null, and show, hide and
    // redraw do nothing.
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &CandidateList::onClick));
}

CandidateList::~CandidateList() = default;

void CandidateList::show() {
    if (drag_) drag_->start();
}

void CandidateList::hide() {
    if (drag_) drag_->stop();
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
    // "tile_12" gives 12; without digits from_chars leaves n at -1, and that goes to getData.
    int n = -1;
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
    if (auto vo = list_->getData(n).native<PartnerVO>()) pick(vo);
}
