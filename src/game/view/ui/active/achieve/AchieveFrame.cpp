/*
 * Shows the achievement window with its open and finished lists, and lets the player claim a
 * reward, follow a link or read help. The lists live in AchieveData; the frame passes row ids to
 * the touch list and redraws when an event says that the data changed. One click handler serves
 * the whole skin and finds the button by name, going up from the tapped object. A claim runs from
 * onRow through claim to the server, and its answer returns as an event to onClaimed, which
 * redraws the open list.
 */
#include "game/view/ui/active/achieve/AchieveFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/LinkTable.h"
#include "game/data/table/tableVO/AchieveTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/achieve/AchieveFrameListTile.h"
#include "game/view/ui/active/achieve/LinkTargetFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// The list holds the rows' ids; each tile finds its row by id.
rt::Value rowsOf(const AchieveData::Rows& rows) {
    // Empty entries are skipped, so a position in the result can differ from the position in rows.
    rt::Value out = rt::Value::array();
    for (const auto& row : rows)
        if (row) out.push(row->id);
    return out;
}

void enable(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* name, bool on) {
    if (auto button = skin->getChild<rt::DisplayObjectContainer>(name)) button->setMouseEnabled(on);
}

}  // namespace

std::string AchieveFrame::skinUrl() {
    return Config::ASSET_UI_URL + "target.skn";
}

AchieveFrame::AchieveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

AchieveFrame::~AchieveFrame() {
    // The listeners come off here too, in case the frame goes without closed having run. touch_ is
    // still null if build never did.
    listen(false);
    if (touch_) touch_->stop();
}

void AchieveFrame::build() {
    skin_->setName("achieveMc");
    listSkin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(LIST_CLASS);
    // If the class cannot be created, list_ stays null and the window works without rows, which is
    // why later uses test for it.
    if (listSkin_) {
        listSkin_->setName("achieveListMc");
        skin_->addChild(listSkin_);
        list_ = std::make_shared<TouchList>();
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(listSkin_, TouchList::tileClass<AchieveFrameListTile>(), "tile_");
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AchieveFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &AchieveFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &AchieveFrame::onMoveEnd));
    // An absent key means that the goto button has never been used; the first tap on it in onRow
    // stores false and ends this state.
    if (DataManager::readSharedObj(FIRST_KEY).isNullish()) isFirst = true;
}

void AchieveFrame::listen(bool on) {
    EventManager::listen(AchieveData::DATA_ACHIEVE_RETURN_TARGET_LIST_EVENT,
                         rt::listener(this, &AchieveFrame::onListAsked), on);
    EventManager::listen(AchieveData::DATA_ACHIEVE_RETURN_TARGET_OVER_LIST_EVENT,
                         rt::listener(this, &AchieveFrame::onOverList), on);
    EventManager::listen(ADD_UPDATE_TARGET_lIST_EVENT, rt::listener(this, &AchieveFrame::onClaimed), on);
    EventManager::listen(AchieveData::DATA_ACHIEVE_RETURN_TARGET_NEW_ADD_LIST_EVENT,
                         rt::listener(this, &AchieveFrame::onNewTargets), on);
}

void AchieveFrame::opened(rt::DisplayObjectContainer&) {
    // Must precede the dispatch below: the frame answers that event itself in onListAsked, which
    // starts touch, puts the skin on its parent and hides the loading sign. Without the listener
    // the window would not appear.
    listen(true);
    // The window's own loose rows belong to the list, which draws its own.
    for (int i = 0; auto row = skin_->getChildByName("tile_" + std::to_string(i)); ++i)
        row->setVisible(false);
    SmallLoading::show();
    EventManager::dispatchEvent(AchieveData::DATA_ACHIEVE_RETURN_TARGET_LIST_EVENT, false);
    setTabs(true);
    if (auto helpBtn = listSkin_ ? listSkin_->getChild<rt::DisplayObjectContainer>("helpBtn") : nullptr)
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
}

// The window's own answer to its request for the open list: the model
// already holds it.
void AchieveFrame::onListAsked(const rt::Value&) {
    // The button of the list on show is switched off and the other on, so a tap can only change
    // lists.
    enable(skin_, "overListBtn", true);
    enable(skin_, "listBtn", false);
    touch_->start();
    if (auto host = parent_.lock()) host->addChild(skin_);
    showList(-1);
    SmallLoading::hide();
}

void AchieveFrame::closed() {
    listen(false);
    ItemTips::getInstance()->dispose();
    if (auto helpBtn = listSkin_ ? listSkin_->getChild<rt::DisplayObjectContainer>("helpBtn") : nullptr)
        HelpLight::remove(*helpBtn);
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void AchieveFrame::align() {
    if (!skin_) return;
    // Halves with whole numbers, so a width of 961 gives 480.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// The type is set together with the rows because onRow accepts a claim only while it says
// OPEN_LIST.
void AchieveFrame::showList(int gotoIndex) {
    listType = OPEN_LIST;
    if (list_) list_->update(rowsOf(AchieveData::targetList), gotoIndex);
}

void AchieveFrame::setTabs(bool openChosen) {
    // Frame 2 is the chosen look of a tab and frame 1 the other, so the two clips always get
    // opposite frames.
    if (auto open = skin_->getChild<rt::MovieClip>("listBtn")) open->gotoAndStop(openChosen ? 2 : 1);
    if (auto over = skin_->getChild<rt::MovieClip>("overListBtn")) over->gotoAndStop(openChosen ? 1 : 2);
}

void AchieveFrame::onOverList(const rt::Value&) {
    listType = OVER_LIST;
    if (list_) list_->update(rowsOf(AchieveData::targetOverList), 0);
    // Calling the stored function ends the wait. It is cleared so that it runs once, and it may
    // already be empty when the list arrives unasked.
    if (overListWait_) overListWait_();
    overListWait_ = nullptr;
}

void AchieveFrame::onNewTargets(const rt::Value&) {
    showList(-1);
}

void AchieveFrame::onClaimed(const rt::Value& id) {
    // The model comes first, since showList reads its rows from there. currentIndex was saved at
    // the tap, so the list returns to that place.
    AchieveData::addUpdateTargetList(id.toInt());
    showList(currentIndex);
}

void AchieveFrame::onMove(const rt::Value&) {
    if (!list_ || list_->touchListData.size() == 0) return;
    // Start minus current: a finger that went from y 300 to 260 gives 40, so an upward drag is
    // positive.
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void AchieveFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

void AchieveFrame::onClick(const rt::Value& target) {
    // The tap may land on a nested piece of a button, so the names are tried from the target
    // outwards and the nearest known one wins. The skin itself is not tested.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == "helpBtn") return help();
        if (name == "listBtn") {
            enable(skin_, "listBtn", false);
            enable(skin_, "overListBtn", true);
            currentIndex = 0;
            showList(0);
            setTabs(true);
            return;
        }
        if (name == "overListBtn") {
            enable(skin_, "overListBtn", false);
            enable(skin_, "listBtn", true);
            // A list that never comes ends the wait with its message; a late
            // one is still drawn.
            if (overListWait_) overListWait_();
            // Begun before the request, so that an answer arriving during the call already finds a
            // wait to end.
            overListWait_ = BusyReply::begin(0);
            AchieveData::getTargetOverList();
            setTabs(false);
            return;
        }
        if (name == "iconMc" || name == "gotoBtn" || name == "getBtn") return onRow(name, at);
    }
}

// A row's parts, found from the tapped part up to its tile.
void AchieveFrame::onRow(const std::string& part, const rt::DisplayObject* at) {
    // While the list is being dragged or is coasting, taps on the icon and the goto button are
    // dropped, but a claim still goes through.
    if (!list_ || list_->isMoveing || list_->isInertiaing) {
        if (part != "getBtn") return;
    }
    std::shared_ptr<AchieveFrameListTile> tile;
    // Climbs from the tapped part until an ancestor is the skin of one of the list's tiles; the
    // row is then the one this tile shows now.
    for (const auto* up = at; up && !tile; up = up->parent())
        for (const auto& t : list_->tileList)
            if (t && t->skin.get() == up) tile = std::dynamic_pointer_cast<AchieveFrameListTile>(t);
    if (!tile || !tile->row) return;
    const auto row = tile->row;
    if (part == "iconMc") {
        if (!row->needItem) return;
        const auto found = ItemTable::data.find(row->needItem);
        if (found == ItemTable::data.end() || !found->second) return;
        const rt::Point p = at->localToGlobal({0, 0});
        ItemTips::getInstance()->show(found->second, static_cast<int>(p.x), static_cast<int>(p.y),
                                      ItemTips::OTHER, true);
        return;
    }
    if (part == "gotoBtn") {
        if (row->link != 0) {
            if (auto link = LinkTable::getTableVO(row->link))
                LinkTargetFrame::showTargetFrame(LinkTargetFrame::getClassByType(*link), link);
        }
        // This happens even for a row whose link is 0. The redraw lets the tiles be drawn again
        // with the mark gone.
        if (isFirst) {
            isFirst = false;
            DataManager::writeSharedObj(FIRST_KEY, false);
            showList(currentIndex);
        }
        return;
    }
    if (listType != OPEN_LIST) return;
    const auto done = AchieveData::targetListCompleteNumber.find(row->id);
    // No recorded progress counts as not reached. With num 10, a count of 9 is refused and 10
    // passes.
    if (done == AchieveData::targetListCompleteNumber.end() || done->second < row->num) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_REACHED));
        return;
    }
    // Saved before the claim because onClaimed uses it to redraw the list at the same place.
    currentIndex = list_->pointer;
    claim(row->id);
}

// The busy indicator holds the window's taps until the claim's answer or
// the wait's time-out; a late answer after the time-out changes nothing.
void AchieveFrame::claim(int id) {
    // The count test keeps operator[] from adding an empty entry for an unknown id.
    const auto row = AchieveData::targetListByKey.count(id) ? AchieveData::targetListByKey[id] : nullptr;
    BusyReply::wait(
        AchieveData::DATA_ACHIEVE_RETURN_TARGET_GET_REWARD_EVENT,
        [id, row](const rt::Value& reply) {
            // Both 0 and -1 lead to the update event, as in either case the reward is no longer
            // open to claim; another code leaves the list alone.
            const int result = reply[0].toInt();
            if (result == 0) {
                if (row && row->drop)
                    Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GOT), " ", row->drop->num,
                                                      " ", row->drop->name));
            } else if (result == -1) {
                Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
            } else {
                return;
            }
            EventManager::dispatchEvent(ADD_UPDATE_TARGET_lIST_EVENT, id);
        },
        0);
    // Sent only after the wait is listening, so the answer cannot be missed.
    AchieveData::getTargetGetReward(id);
}

void AchieveFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    if (!listSkin_) return;
    // The same button is fetched twice under two types: as a clip to restart it, and as a
    // container to take the glow out.
    if (auto helpBtn = listSkin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    if (auto helpBtn = listSkin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::remove(*helpBtn);
}
