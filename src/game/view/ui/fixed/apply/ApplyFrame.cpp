/*
 * Turns the two applicant lists of FriendData into notices and one shared window. A list event
 * reaches update(), which loads the movie if needed, then raises or drops the notice through
 * RightFrameManager events and redraws an open window. A tap on a notice calls open(), which
 * points currentApplyData at that list; the chosen applicant is kept in currentVO, on which agree
 * and refuse act. The window does not edit the lists itself: it sends the request to FriendData
 * and waits for the next list event.
 */
#include "game/view/ui/fixed/apply/ApplyFrame.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/FriendData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/fixed/apply/ApplyBtn.h"
#include "game/view/ui/fixed/apply/ApplyHeadTile.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/value/Conversions.h"

using Applicants = std::vector<std::shared_ptr<FriendRoleVO>>;

// Also the key of the loader's event, so adding the listener, loading and removing the listener
// must all use this same string.
std::string ApplyFrame::skinUrl() {
    return Config::ASSET_UI_URL + "apply.skn";
}

ApplyFrame::ApplyFrame(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    init();
}

// The listeners are registered with this object's address, so each one must go before it dies.
// That includes the two temporary ones, for the movie and for the answer, which may still be
// pending.
ApplyFrame::~ApplyFrame() {
    EventManager::removeEventListener(FriendData::FRIEND_APPLY_UPDATE,
                                      rt::listener(this, &ApplyFrame::onFriendUpdate));
    EventManager::removeEventListener(FriendData::TEAM_APPLY_UPDATE,
                                      rt::listener(this, &ApplyFrame::onTeamUpdate));
    EventManager::removeEventListener(RightFrameManager::CLEAR, rt::listener(this, &ApplyFrame::onClear));
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &ApplyFrame::onSkin));
    EventManager::removeEventListener(FriendData::ADD_EVENT, rt::listener(this, &ApplyFrame::onAddAnswer));
    if (touch_) touch_->stop();
    if (listTouch_) listTouch_->stop();
}

void ApplyFrame::init() {
    EventManager::addEventListener(FriendData::FRIEND_APPLY_UPDATE,
                                   rt::listener(this, &ApplyFrame::onFriendUpdate));
    EventManager::addEventListener(FriendData::TEAM_APPLY_UPDATE,
                                   rt::listener(this, &ApplyFrame::onTeamUpdate));
    EventManager::addEventListener(RightFrameManager::CLEAR, rt::listener(this, &ApplyFrame::onClear));
    // The lists may have been filled before the listeners existed, so both are looked at once by
    // hand.
    onFriendUpdate();
    onTeamUpdate();
}

// The list was emptied on the way back to the login screens: the next
// login's lists raise the notices again.
void ApplyFrame::onClear(const rt::Value&) {
    // Only the flags drop; the button objects are kept and raised again later. With a flag left
    // true, the next empty list would send a removal for a notice that is already gone.
    isFriendApplyBtnShow = false;
    isTeamApplyBtnShow = false;
}

void ApplyFrame::onFriendUpdate(const rt::Value&) {
    update(false);
}

void ApplyFrame::onTeamUpdate(const rt::Value&) {
    update(true);
}

// One routine for both lists. A filled list raises its notice, or starts the load and returns if
// the movie is not in yet; an empty list brings the window up to date and then drops the notice.
void ApplyFrame::update(bool team) {
    // Must stay a reference to the model's own vector: its address is compared with
    // currentApplyData below to tell which list the window shows.
    const Applicants& data = team ? FriendData::teamApplyData : FriendData::friendApplyData;
    auto& btn = team ? teamApplyBtn : friendApplyBtn;
    bool& isShow = team ? isTeamApplyBtnShow : isFriendApplyBtnShow;
    if (!data.empty()) {
        if (!isLoadComplete) {
            // Both lists wait on the one movie; each is looked at again when it is in.
            if (!waitingSkin_) {
                // The flag and the listener are set before the load starts, so an answer given
                // during the load call itself is still heard.
                waitingSkin_ = true;
                EventManager::addEventListener(UiLoader::eventOf(skinUrl()),
                                               rt::listener(this, &ApplyFrame::onSkin));
                UiLoader::load(skinUrl());
            }
            return;
        }
        isShow = true;
        if (!btn) {
            // If the class is missing, an empty sprite stands in, so the button still has a face
            // to carry the name.
            auto face = rt::ClassRegistry::instance().create<rt::Sprite>(team ? TEAM_BTN_CLASS_NAME
                                                                              : FRIEND_BTN_CLASS_NAME);
            if (!face) face = std::make_shared<rt::Sprite>();
            face->setName(std::string(team ? TEAM_BTN_NAME : FRIEND_BTN_NAME));
            btn = std::make_shared<ApplyBtn>(face);
            btn->addEventListener(RightFrameBtnBase::CLICK,
                                  team ? rt::listener(this, &ApplyFrame::onTeamClick)
                                       : rt::listener(this, &ApplyFrame::onFriendClick));
        }
        // Sent on every update of a filled list, even when the notice is already up, with the same
        // button object each time.
        EventManager::dispatchEvent(RightFrameManager::ADD_TO_RIGHT_FRAME_EVENT, btn);
        // A change in one list does not disturb a window that is open over the other.
        if (showing() && currentApplyData == &data) refresh();
        return;
    }
    // The list that has just emptied need not be the one on view. If the team list empties while
    // the friend window is open over two applicants, the window is refreshed, not closed.
    if (currentApplyData) {
        if (currentApplyData->empty()) {
            hide();
        } else {
            refresh();
        }
    }
    // The flag guards the removal: a list that never had an entry has no button yet, and btn would
    // be null.
    if (isShow) {
        isShow = false;
        EventManager::dispatchEvent(RightFrameManager::REMOVE_FROM_RIGHT_FRAME_EVENT, btn);
    }
}

// Heard once per load. After a failure waitingSkin_ is false again and isLoadComplete still false,
// so the next update of a filled list tries another load.
void ApplyFrame::onSkin(const rt::Value& ok) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &ApplyFrame::onSkin));
    waitingSkin_ = false;
    if (!ok.toBool()) {
        rt::log("ui", "the application movie did not load; applications show no notice");
        return;
    }
    isLoadComplete = true;
    onFriendUpdate();
    onTeamUpdate();
}

void ApplyFrame::onFriendClick(const rt::Value&) {
    PopupLayer::hide(FrameClass::of<RightFrame>());
    open(FriendData::friendApplyData);
}

void ApplyFrame::onTeamClick(const rt::Value&) {
    PopupLayer::hide(FrameClass::of<RightFrame>());
    EventManager::dispatchEvent(TaskEventData::BTN_CLICK, TEAM_BTN_TASK_EVENT_ID);
    open(FriendData::teamApplyData);
}

// The list is kept by address, so it must outlive the window's use of it; both callers pass
// FriendData's own lists. The window is built at the first tap and reused, and if its class is
// missing, nothing opens and the next tap tries again.
void ApplyFrame::open(const Applicants& data) {
    if (!skin) makeWindow();
    if (!skin) return;
    currentApplyData = &data;
    refresh();
    show();
}

void ApplyFrame::makeWindow() {
    auto& classes = rt::ClassRegistry::instance();
    skin = classes.create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) {
        rt::log("ui", "the application window's class is missing");
        return;
    }
    selectedMc_ = classes.create<rt::DisplayObjectContainer>(SELECTED_CLASS_NAME);
    if (selectedMc_) selectedMc_->setMouseEnabled(false);
    // Two touch objects share the work: this one reports taps on the window's buttons, the one on
    // listMc handles choosing a head and dragging the row.
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ApplyFrame::onClick));
    listMc_ = skin->getChild<rt::DisplayObjectContainer>("listMc");
    list = std::make_shared<TouchList>();
    list->isInertia = true;
    // Without a listMc the list object has no clip and listTouch_ stays null, which is why the
    // other methods test it before use.
    if (listMc_) {
        list->setup(listMc_, TouchList::tileClass<ApplyHeadTile>(), TILE_NAME);
        listTouch_ = std::make_shared<Touch>(listMc_);
        listTouch_->addEventListener(Touch::CLICK, rt::listener(this, &ApplyFrame::onListClick));
        listTouch_->addEventListener(Touch::MOVE, rt::listener(this, &ApplyFrame::onListMove));
        listTouch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ApplyFrame::onListMoveEnd));
    }
    if (auto role = skin->getChild<rt::DisplayObjectContainer>("roleMc")) {
        role->setMouseEnabled(false);
        role->setMouseChildren(false);
    }
    align();
}

bool ApplyFrame::showing() const {
    return skin && skin->parent();
}

// Refills the row from the current list and goes back to the first applicant, so each live change
// of the list also resets the choice.
void ApplyFrame::refresh() {
    if (!currentApplyData || !list) return;
    rt::Value entries = rt::Value::array();
    for (size_t i = 0; i < currentApplyData->size(); ++i) entries.set(i, rt::Value((*currentApplyData)[i]));
    list->update(entries);
    if (!currentApplyData->empty()) setSkinInfo(currentApplyData->front());
    select(0);
}

// The selection mark lies behind the contents of the chosen head.
void ApplyFrame::select(int tile) {
    if (!selectedMc_ || !listMc_) return;
    // Heads are found by name, so 2 looks up "tile_2". One mark serves the whole row and is put at
    // index 0, under the head's own parts. A number with no head leaves the mark where it was.
    auto head = listMc_->getChild<rt::DisplayObjectContainer>(std::string(TILE_NAME) + std::to_string(tile));
    if (head) head->addChildAt(selectedMc_, 0);
}

// currentVO is set before the checks, so agree and refuse refer to this applicant even when no
// details can be drawn.
void ApplyFrame::setSkinInfo(const std::shared_ptr<FriendRoleVO>& vo) {
    currentVO = vo;
    if (!skin || !vo || !vo->baseRole) return;
    const BaseRoleVO& role = *vo->baseRole;
    // A teamState of -1 selects frame 2 of the title, any other value frame 1.
    if (auto title = skin->getChild<rt::MovieClip>("titleMc"))
        title->gotoAndStop(vo->teamState == -1 ? 2 : 1);
    if (auto camp = skin->getChild<rt::MovieClip>("campMc")) camp->gotoAndStop(role.camp == 1 ? 1 : 2);
    // Text goes in as plain text unless the last argument is true. Only the guild line passes
    // true, because it carries a colour, and so it has to escape the name itself.
    auto set = [&](std::string_view name, const std::string& text, bool html = false) {
        SkillText::set(skin, name, text, html);
    };
    set("nameTxt", role.name);
    set("lvTxt", std::to_string(role.lv));
    set("strengthTxt", std::to_string(role.strength));
    set("gangTxt", DataIdTo::gangIdToString(role.gangId).value_or(""));
    // The guild's name is its founder's text: escaped before it joins the markup.
    set("guildTxt",
        role.guildName.empty()
            ? std::string()
            : StringUtil::setColor("＜" + StringUtil::escapeHtml(role.guildName) + "＞", GUILD_COLOR),
        true);
    set("teamNumTxt", std::to_string(role.teamNum) + "/" + std::to_string(role.teamNumMax));
    set("campTxt", DataIdTo::campToString(role.camp).value_or(""));
    set("timeTxt", TimeUtils::getSub(static_cast<double>(vo->joinTime) * 1000));
    auto roleMc = skin->getChild<rt::DisplayObjectContainer>("roleMc");
    // The figure is created for the first applicant shown and then only given new styles for later
    // ones.
    if (!positiveRole_ && roleMc) positiveRole_ = std::make_shared<PositiveRole>(roleMc);
    if (positiveRole_) positiveRole_->setup(role.styleId, role.weaponStyle);
}

void ApplyFrame::show() {
    if (!skin) return;
    parent_->addChild(skin);
    touch_->start();
    if (listTouch_) listTouch_->start();
}

// Can be called when the window is already closed. Clearing currentApplyData stops later list
// events from redrawing it; currentVO is kept on purpose of the answer handler, which still needs
// the applicant if the reply comes after closing.
void ApplyFrame::hide() {
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (touch_) touch_->stop();
    if (listTouch_) listTouch_->stop();
    if (positiveRole_) positiveRole_->hide();
    currentApplyData = nullptr;
}

void ApplyFrame::align() {
    if (!skin) return;
    // The skin's origin sits at the middle of the stage, so the cover starts at minus half the
    // size. On a 960 by 640 stage the skin is at 480, 320 and the rectangle runs from -480, -320.
    const double x = StageManager::width >> 1, y = StageManager::height >> 1;
    skin->setX(x);
    skin->setY(y);
    // A see-through cover of the stage: the window takes every tap, and
    // taps beside its parts do nothing.
    auto* sprite = dynamic_cast<rt::Sprite*>(skin.get());
    if (!sprite) return;
    // align() runs again at each size change; without the clear the rectangles would pile up.
    sprite->graphics().clear();
    sprite->graphics().beginFill(0, 0);
    sprite->graphics().drawRect(-x, -y, StageManager::width, StageManager::height);
    sprite->graphics().endFill();
}

void ApplyFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        hide();
    } else if (name == "trueBtn" && currentVO) {
        // The flag keeps repeated taps on agree from registering the answer listener more than
        // once; onAddAnswer() removes it and resets the flag.
        if (!waitingAnswer_) {
            waitingAnswer_ = true;
            EventManager::addEventListener(FriendData::ADD_EVENT,
                                           rt::listener(this, &ApplyFrame::onAddAnswer));
        }
        FriendData::agreeApply(*currentVO);
    } else if (name == "falseBtn" && currentVO) {
        FriendData::refuseApply(*currentVO);
    }
}

void ApplyFrame::onAddAnswer(const rt::Value& code) {
    EventManager::removeEventListener(FriendData::ADD_EVENT, rt::listener(this, &ApplyFrame::onAddAnswer));
    waitingAnswer_ = false;
    if (!currentVO || !currentVO->baseRole) return;
    const auto text = FriendData::getAddFriendOrTeamInfo(*currentVO->baseRole, code.toInt());
    const int result = code.toInt();
    if (result == TEAM_FULL) {
        // The number is copied for the dialog's callback, because currentVO may point at another
        // applicant by the time the player answers.
        const int uid = currentVO->baseRole->uid;
        NormalWarn::show(StringUtil::compose(StringUtil::Markup{text.value_or("")}, "，",
                                             LanguageConfig::markup(ADD_FRIEND_MSG)),
                         [this, uid](bool ok, std::optional<bool>) {
                             if (ok) FriendData::addFriend(uid);
                         });
        return;
    }
    // These two results end without a message, even when a text exists for them.
    if (result == 1 || result == 11) return;
    if (text && !text->empty()) Message::show(*text);
}

void ApplyFrame::addFreindCanotTeam(bool b) {
    if (b && currentVO && currentVO->baseRole) FriendData::addFriend(currentVO->baseRole->uid);
}

void ApplyFrame::onListClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list) return;
    const std::string& name = object->name();
    // Taps on anything in the row that is not a head are ignored. For a head the number follows
    // the prefix: "tile_3" gives 3, which serves both as the tile to mark and as the index into
    // the list's data.
    if (!name.starts_with(TILE_NAME)) return;
    const int n = rt::Value(rt::stringToNumber(std::string_view(name).substr(TILE_NAME.size()))).toInt();
    select(n);
    if (auto vo = list->getData(n).native<FriendRoleVO>()) setSkinInfo(vo);
}

void ApplyFrame::onListMove(const rt::Value&) {
    if (!list || !listTouch_) return;
    // The distance is start minus present position, along the list's own axis: a finger that went
    // from 300 to 260 gives 40, one that went back to 320 gives -20.
    list->move(list->dir == TouchList::DIR_X ? listTouch_->startX - listTouch_->stageX
                                             : listTouch_->startY - listTouch_->stageY);
}

void ApplyFrame::onListMoveEnd(const rt::Value&) {
    if (list) list->moveEnd();
}
