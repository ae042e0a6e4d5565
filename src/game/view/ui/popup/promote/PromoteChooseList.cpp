/*
 * Lists the ways to reach a chosen goal and takes the player to the one tapped, if its gate is
 * open. A goal arrives by event or through updateFrame(), and its "info" array becomes the rows. A
 * tap runs from onClick(), which turns the tile's name into a row and its way id, to goTo(), which
 * shows a message, opens the merchant's dialog or hides the guide and opens the target. gateOf()
 * is the one place that says what a way depends on; the gate checks and messages build on it.
 */
#include "game/view/ui/popup/promote/PromoteChooseList.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/system/System.h"
#include "game/data/table/TaskTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/BusinessDialogFrame.h"
#include "game/view/ui/popup/promote/PromoteChooseTile.h"
#include "game/view/ui/popup/promote/PromoteNameList.h"
#include "game/view/ui/popup/promote/PromoteTileId.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/Log.h"

namespace {

// What decides whether a way is open: nothing, an opened function, a building of at least level 1,
// or the merchant being present.
enum class GateKind { NONE, FUNCTION, BUILDING, MERCHANT };

struct Gate {
    GateKind kind = GateKind::NONE;
    // The function id, or the building type.
    int id = 0;
};

// Building types, passed to getBuildingLv() and used as keys of dataByOpenBuilding. They are a
// separate number range from the function ids.
constexpr int INN = 3;
constexpr int PHARMACY = 4;

// Maps a way id to its gate. Several ways can share one: 1, 3, 5, 23 and 26 all wait for the
// instance function.
Gate gateOf(int wayId) {
    using C = FunOpenConfig;
    const auto fun = [](int id) { return Gate{GateKind::FUNCTION, id}; };
    switch (wayId) {
        case 1:
        case 3:
        case 5:
        case 23:
        case 26:
            return fun(C::INSTANCE);
        case 2:
            return fun(C::DAILY_TASK);
        case 4:
        case 6:
            // The merchant's gate is a single flag in System, so the id carries no meaning here.
            return {GateKind::MERCHANT, 0};
        case 7:
            return fun(C::STUDY);
        case 8:
            return fun(C::STREN);
        case 9:
            return fun(C::WASH);
        case 10:
            return fun(C::INLAY);
        case 11:
            return fun(C::GILD);
        case 12:
            return fun(C::REALM);
        case 13:
            return fun(C::ACU);
        case 14:
            return fun(C::SETSKILL);
        case 16:
            return fun(C::FARM);
        case 18:
        case 20:
            return fun(C::SOCIAL);
        case 21:
            return fun(C::HOTEL_RECRUIT);
        case 22:
            return {GateKind::BUILDING, INN};
        case 24:
            return fun(C::MINE);
        case 25:
            return fun(C::EXCHANGE);
        case 27:
            return {GateKind::BUILDING, PHARMACY};
        // An id without a case ends up here too and counts as open, so a new way that needs a gate
        // must be given a case above.
        default:
            return {};  // 15, 17 and 19 are open to everyone
    }
}

void hideGuide() {
    PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
}

}  // namespace

PromoteChooseList::PromoteChooseList(const std::shared_ptr<rt::DisplayObjectContainer>& part) {
    setup(part, TouchList::tileClass<PromoteChooseTile>(), PromoteTileId::PREFIX);
    isAuto = false;
    isInertia = true;
    touch_ = std::make_shared<Touch>(part);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PromoteChooseList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PromoteChooseList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PromoteChooseList::onMoveEnd));
    // This listener lives from constructor to destructor, unlike the touch, which show() and
    // hide() switch. A goal chosen while the list is hidden therefore still updates the rows.
    EventManager::addEventListener(PromoteNameList::UPDATE_CHOOSE,
                                   rt::listener(this, &PromoteChooseList::onChoose));
}

PromoteChooseList::~PromoteChooseList() {
    touch_->stop();
    EventManager::removeEventListener(PromoteNameList::UPDATE_CHOOSE,
                                      rt::listener(this, &PromoteChooseList::onChoose));
}

void PromoteChooseList::show() {
    touch_->start();
}

void PromoteChooseList::hide() {
    touch_->stop();
}

void PromoteChooseList::updateFrame(const rt::Value& goal) {
    // A goal without an "info" array gives an empty list, so the rows of the goal before do not
    // stay on show.
    update(goal["info"].isArray() ? goal["info"] : rt::Value::array(), 0);
}

void PromoteChooseList::onChoose(const rt::Value& goal) {
    updateFrame(goal);
}

bool PromoteChooseList::isGateOpen(int wayId) {
    const Gate gate = gateOf(wayId);
    switch (gate.kind) {
        case GateKind::FUNCTION:
            return FunOpenData::isOpen(gate.id);
        case GateKind::BUILDING:
            // Level 1 is enough: the building must exist, however little it has been raised.
            return MyRegData::getBuildingLv(gate.id) >= 1;
        case GateKind::MERCHANT:
            return System::isShowBussinessMan;
        case GateKind::NONE:
            return true;
    }
    return true;
}

// Skill upgrading is offered to everyone; the tap says when it is closed.
bool PromoteChooseList::looksClosed(int wayId) {
    return wayId != 14 && !isGateOpen(wayId);
}

// Builds the message for a closed function or building gate, naming the task that opens it. goTo()
// sends merchant ways elsewhere first, as their gate has no row to look up.
std::string PromoteChooseList::closedGateText(int wayId) {
    const Gate gate = gateOf(wayId);
    // The table must follow the kind of gate, since the same number can be a building type in one
    // and a function id in the other.
    const TaskTable::RowMap& rows =
        gate.kind == GateKind::BUILDING ? TaskTable::dataByOpenBuilding : TaskTable::dataByFunCode;
    const auto row = rows.find(gate.id);
    if (row == rows.end() || !row->second) {
        // A gate no task opens: say only that it is not open yet.
        rt::log("promote", "no task opens the gate of way " + std::to_string(wayId));
        return LanguageConfig::getMsg(1252);
    }
    // Toasts are markup; the task's name is the server's text.
    return LanguageConfig::getMsg(1248) + " " + StringUtil::escapeHtml(row->second->name) + " " +
           LanguageConfig::getMsg(1252);
}

void PromoteChooseList::checkBusiness() {
    // If the merchant is here, the guide makes way for his dialog. Otherwise the guide stays and a
    // message gives the two ends of his hours, joined by "~".
    if (System::isShowBussinessMan) {
        hideGuide();
        PopupLayer::show(FrameClass::of<BusinessDialogFrame>());
        return;
    }
    const auto times = System::getBusinessTime();
    Message::show(StringUtil::compose(LanguageConfig::markup(1177), times[0], "~", times[1]));
}

void PromoteChooseList::goTo(int wayId) {
    // The merchant's toast tells his hours, not a task.
    if (gateOf(wayId).kind == GateKind::MERCHANT) {
        checkBusiness();
        return;
    }
    // A closed way returns before hideGuide(), so the player keeps the list and can pick another.
    if (!isGateOpen(wayId)) {
        Message::show(closedGateText(wayId));
        return;
    }
    hideGuide();
    openTarget(wayId);
}

// The instance ways open on the page of the last instance the player
// finished.
void PromoteChooseList::openTarget(int wayId) {
    const auto opened = ScreenRoute::open(ScreenRoute::ofGuideWay(wayId));
    // The cast gives null for any screen other than the instance frame, and no page is turned
    // then.
    if (auto instance = std::dynamic_pointer_cast<InstanceFrame>(opened))
        instance->gotoPage(InstanceData::getLastOverInstanceId());
}

void PromoteChooseList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // The touched object must be the button itself. Its parent is taken to be the tile, whose name
    // carries the row number.
    if (!object || object->name() != "gotoBtn" || !object->parent()) return;
    const int id = PromoteTileId::of(object->parent()->name());
    // Turns away a name that gives no valid row before getData() is asked for it.
    if (id < 0 || id >= tileListLength) return;
    const rt::Value way = getData(id);
    if (!way.isObject()) return;
    goTo(way["id"].toInt());
}

void PromoteChooseList::onMove(const rt::Value&) {
    // Only the axis the list scrolls along counts. A finger going from 500 to 420 on it gives 80,
    // start minus current position.
    move(dir == DIR_X ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY);
}

void PromoteChooseList::onMoveEnd(const rt::Value&) {
    moveEnd();
}
