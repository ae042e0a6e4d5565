#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnTile.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int HIGH_QUALITY = 4;

}  // namespace

PassOnList::PassOnList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->setup(skin_, TouchList::tileClass<PassOnTile>(), "tile_");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PassOnList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PassOnList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PassOnList::onMoveEnd));
}

PassOnList::~PassOnList() {
    if (touch_) touch_->stop();
}

void PassOnList::show() {
    if (touch_) touch_->start();
}

void PassOnList::hide() {
    if (touch_) touch_->stop();
}

void PassOnList::update(const std::shared_ptr<PartnerVO>& host) {
    items_.clear();
    // The roster runs highest first; the list starts with the lowest.
    for (auto it = PartnerData::data.rbegin(); it != PartnerData::data.rend(); ++it)
        if (*it != host) items_.push_back(*it);
    redraw(-1);
}

void PassOnList::redraw(int gotoIndex) {
    if (!list_) return;
    rt::Value data = rt::Value::array();
    for (const auto& vo : items_) data.push(rt::Value(vo));
    list_->update(data, gotoIndex);
}

void PassOnList::delRole(const std::shared_ptr<PartnerVO>& vo) {
    const auto at = std::find(items_.begin(), items_.end(), vo);
    if (at == items_.end()) return;
    items_.erase(at);
    // A window that would run past the shortened list steps back one.
    const int length = static_cast<int>(items_.size());
    if (list_ && list_->tileListLength + list_->pointer > length && list_->pointer > 0)
        redraw(list_->pointer - 1);
    else
        redraw(-1);
}

void PassOnList::addRole(const std::shared_ptr<PartnerVO>& vo) {
    if (!vo || std::find(items_.begin(), items_.end(), vo) != items_.end()) return;
    items_.insert(items_.begin(), vo);
    redraw(0);
}

std::string PassOnList::warning(const PartnerVO& vo) {
    const auto* row = MateRecruitTable::getTableVO(vo.tableId);
    const bool high = row && row->quality >= HIGH_QUALITY;
    const bool ready = std::find(PartnerData::readyArr.begin(), PartnerData::readyArr.end(), vo.serverId) !=
                       PartnerData::readyArr.end();
    if (high && ready) return LanguageConfig::getMsg(878) + LanguageConfig::getMsg(877);
    if (high) return LanguageConfig::getMsg(879) + LanguageConfig::getMsg(877);
    if (ready) return LanguageConfig::getMsg(880) + LanguageConfig::getMsg(877);
    if (vo.aidServerId != 0) return LanguageConfig::getMsg(881);
    for (const auto& seat : vo.aidArr)
        if (seat.serverId != 0) return LanguageConfig::getMsg(882);
    return "";
}

void PassOnList::take(const std::shared_ptr<PartnerVO>& vo) {
    // Traits are asked about first: a candidate wearing both hears of them.
    if (TraitData::checkIsEmptyTrait(vo->serverId) == -1) {
        Message::show(LanguageConfig::getMsg(875));
        return;
    }
    if (MateEquipData::checkMateEqu(vo) != 0) {
        Message::show(LanguageConfig::getMsg(876));
        return;
    }
    const std::string text = warning(*vo);
    if (text.empty()) {
        EventManager::dispatchEvent(ADD_ROLE, rt::Value(vo));
        return;
    }
    NormalWarn::show(text, [vo](bool ok, std::optional<bool>) {
        if (ok) EventManager::dispatchEvent(ADD_ROLE, rt::Value(vo));
    });
}

void PassOnList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name.rfind("tile_", 0) != 0) return;
    int n = -1;
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
    const rt::Value item = list_->getData(n);
    if (auto vo = item.native<PartnerVO>()) take(vo);
}

void PassOnList::onMove(const rt::Value&) {
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void PassOnList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
