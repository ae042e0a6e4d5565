/*
 * Shows a list of roles beside the details of one chosen role. The constructor wires two Touch
 * objects, one on the whole skin for the buttons and one on the rows for choosing and scrolling.
 * The owner calls show and then update, which fills the list and chooses its first tile; a tap on
 * a row chooses another. Both ways go through choose, which moves the highlight, sets
 * currentFriendRoleVO and redraws the details, and the buttons then act on that role.
 */
#include "game/view/ui/popup/social/shake/FriendFrame.h"

#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/social/RoleAttrTexts.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "game/view/ui/popup/social/shake/FriendTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace shake {

namespace {

// These text fields are taken out of hit testing, so they do not become the target of a tap.
constexpr std::string_view TEXTS[] = {"nameTxt", "lvTxt",    "strengthTxt", "teamNumTxt",
                                      "gangTxt", "guildTxt", "campTxt",     "onlineTxt"};

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

FriendFrame::FriendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Without a skin the touches, figure and list stay null, which is why the other methods test
    // them.
    if (!skin_) return;
    for (std::string_view name : TEXTS)
        if (auto txt = skin_->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    for (std::string_view name : {"campMc", "vipMc", "roleMc"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(name)) {
            part->setMouseEnabled(false);
            part->setMouseChildren(false);
        }
    // Hidden until drawDetails knows the chosen role's VIP level.
    if (auto vip = skin_->getChildByName("vipMc")) vip->setVisible(false);
    if (auto set = skin_->getChild<rt::MovieClip>("btnListMc")) set->stop();
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        figure_ = std::make_shared<PositiveRole>(holder);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &FriendFrame::onClick));
    if (auto rows = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(rows, TouchList::tileClass<FriendTile>());
        // The rows get a Touch of their own because only they scroll; the one on the whole skin
        // listens for clicks alone.
        listTouch_ = std::make_shared<Touch>(rows);
        listTouch_->addEventListener(Touch::CLICK, rt::listener(this, &FriendFrame::onListClick));
        listTouch_->addEventListener(Touch::MOVE, rt::listener(this, &FriendFrame::onMove));
        listTouch_->addEventListener(Touch::MOVE_END, rt::listener(this, &FriendFrame::onMoveEnd));
    }
}

FriendFrame::~FriendFrame() {
    if (touch_) touch_->stop();
    if (listTouch_) listTouch_->stop();
}

bool FriendFrame::isShown() const {
    return skin_ && skin_->parent();
}

// Attaches the view and starts its touches but draws no role; update has to follow with the list.
void FriendFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    touch_->start();
    if (listTouch_) listTouch_->start();
    parent->addChild(skin_);
}

void FriendFrame::hide() {
    if (touch_) touch_->stop();
    if (listTouch_) listTouch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (figure_) figure_->hide();
    // Tiles are cleared so that they let go of their roles and highlights. With selected_ reset as
    // well, the move handlers have no tile left to mark.
    if (list_)
        for (const auto& tile : list_->tileList)
            if (tile) tile->clear();
    selected_.reset();
}

// An empty or non-array list changes nothing, so the tiles and details shown before would stay.
void FriendFrame::update(const rt::Value& data) {
    if (!list_ || !data.isArray() || data.size() == 0) return;
    list_->update(data);
    if (auto first =
            std::dynamic_pointer_cast<FriendTile>(list_->tileList.empty() ? nullptr : list_->tileList[0]))
        choose(first);
}

// The single way to change the chosen role. A tile without a role, such as a cleared one, is
// refused and the earlier choice stays.
void FriendFrame::choose(const std::shared_ptr<FriendTile>& tile) {
    if (!tile || !tile->entry() || !tile->entry()->baseRole) return;
    // The old highlight goes before the new one comes. When the chosen tile is tapped again both
    // are the same tile, and the other order would leave it unmarked.
    if (auto before = selected_.lock()) before->removeSelect();
    tile->addSelect();
    selected_ = tile;
    // Must be set before drawDetails, which dereferences it without a check.
    currentFriendRoleVO = tile->entry();
    drawDetails();
}

void FriendFrame::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(skin_, name, text, html);
}

// Needs currentFriendRoleVO and its baseRole, both checked by choose. The frame of "btnListMc"
// depends on the camp: a role of camp 2 seen by a player of camp 1 gets frame 2, one of the
// player's own camp gets frame 1.
void FriendFrame::drawDetails() {
    const FriendRoleVO& entry = *currentFriendRoleVO;
    const BaseRoleVO& role = *entry.baseRole;
    RoleAttrTexts::draw(skin_, role);
    // Camp 1 has its own text; any other value shows the second one.
    setText("campTxt", msg(role.camp == 1 ? MSG_CAMP_ONE : MSG_CAMP_TWO));
    // A team mate or a friend keeps the set shown before.
    if (entry.teamState < 2 && entry.friendState < 2)
        if (auto set = skin_->getChild<rt::MovieClip>("btnListMc"))
            set->gotoAndStop(role.camp != PlayerData::camp() ? 2 : 1);
    setText("onlineTxt", msg(entry.isOnline ? MSG_ONLINE : MSG_OFFLINE));
    if (auto vip = skin_->getChildByName("vipMc")) {
        // Level 0 hides the mark. Any other level is used directly as the frame number, so level 3
        // stops the clip on frame 3.
        vip->setVisible(role.vip != 0);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vip); clip && role.vip != 0)
            clip->gotoAndStop(role.vip);
    }
    if (figure_) figure_->setup(role.styleId, role.weaponStyle);
}

void FriendFrame::close() {
    PopupLayer::hide(FrameClass::of<ShakeMainFrame>());
}

// Climbs from the object that was hit up to this view's skin and acts on the first known button
// name.
void FriendFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return close();
        // Tested after "closeBtn", so the view can be closed even with no role chosen, while the
        // other buttons do nothing.
        if (!currentFriendRoleVO || !currentFriendRoleVO->baseRole) continue;
        const auto& role = currentFriendRoleVO->baseRole;
        if (name == "lookBtn") return Social::look(role->uid);
        // Chat is handed the closing step as a callback that captures nothing, so it does not
        // depend on this view's lifetime. A duel closes the popup right after the request, and the
        // other actions leave it open.
        if (name == "chatBtn")
            return Social::chat(role, [] { PopupLayer::hide(FrameClass::of<ShakeMainFrame>()); });
        if (name == "addFriend") return Social::addFriend(role);
        if (name == "addTeamBtn") return Social::addTeam(role);
        if (name == "duelBtn") {
            Social::pvp(role->uid);
            return close();
        }
    }
}

// Climbs until a name yields a tile index; a negative index means the object is no tile. The index
// is checked against the list's size before it is used.
void FriendFrame::onListClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at; at = at->parent()) {
        const int index = tileIndex(at->name());
        if (index < 0) continue;
        if (!list_ || static_cast<size_t>(index) >= list_->tileList.size()) return;
        choose(std::dynamic_pointer_cast<FriendTile>(list_->tileList[index]));
        return;
    }
}

// The highlight is off during a drag. The distance is start minus current position: a finger that
// went from 300 up to 250 gives 50, one that went down gives a negative value.
void FriendFrame::onMove(const rt::Value&) {
    if (auto tile = selected_.lock()) tile->removeSelect();
    if (list_ && listTouch_) list_->move(listTouch_->startY - listTouch_->stageY);
}

void FriendFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
    auto tile = selected_.lock();
    // Scrolling may leave a tile with another entry, so the highlight returns only if the tile
    // still holds the chosen role.
    if (tile && currentFriendRoleVO && tile->entry() == currentFriendRoleVO) tile->addSelect();
}

}  // namespace shake
