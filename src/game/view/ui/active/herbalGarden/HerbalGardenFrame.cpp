/*
 * Drives the herb garden window from one shared skin: build creates the sub-frames and rolls,
 * opened and closed attach and detach them, and events and taps are passed to the sub-frame that
 * answers them. A change of garden runs through showGarden, which sets friendUid_; later taps and
 * late answers are judged against that uid. A gain runs in two stages: an event starts a shower
 * clip, then the frame listener notices its last frame and endShower rolls the top-bar number and
 * shows the message. finishShowers cuts both stages short before a friend's garden is fetched.
 */
#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/FriendPointTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/herbalGarden/CashCowFrame.h"
#include "game/view/ui/active/herbalGarden/DrugsFrame.h"
#include "game/view/ui/active/herbalGarden/FarmerTips.h"
#include "game/view/ui/active/herbalGarden/GardenFrame.h"
#include "game/view/ui/active/herbalGarden/HireFrame.h"
#include "game/view/ui/active/herbalGarden/NoticeFrame.h"
#include "game/view/ui/active/herbalGarden/PlantFrame.h"
#include "game/view/ui/active/herbalGarden/RoleListFrame.h"
#include "game/view/ui/active/herbalGarden/RoleTile.h"
#include "game/view/ui/base/GoldRoll.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// The parts of the tooltip that the tooltip itself answers.
bool isTipsPart(const std::string& name) {
    for (const char* part : {"farmerTips", "growBtn", "upBtn", "quickenBtn", "stopBtn", "helpTxt",
                             "outputTxt", "totalOutputTxt", "ripeTimeTxt"})
        if (name == part) return true;
    return false;
}

}  // namespace

// Static because the constructor calls it for a base-class argument, before any member of this
// class exists.
std::string HerbalGardenFrame::skinUrl() {
    return Config::ASSET_UI_URL + "herbalGarden.skn";
}

HerbalGardenFrame::HerbalGardenFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

// Repeats the unsubscribing of closed for a window destroyed while still open. touch_ is tested
// because it stays null until build has run.
HerbalGardenFrame::~HerbalGardenFrame() {
    listen(false);
    if (showerListening_)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &HerbalGardenFrame::onShowerFrame));
    if (touch_) touch_->stop();
}

void HerbalGardenFrame::build() {
    skin_->setName("herbalGardenMc");
    auto parent = parent_.lock();
    // The showers come from the class registry and are not children of the skin until playShower
    // adds them. The names set here are the ones onClick looks for.
    auto& classes = rt::ClassRegistry::instance();
    rmbShower_ = classes.create<rt::MovieClip>(RMB_SHOWER_CLASS);
    drugsShower_ = classes.create<rt::MovieClip>(DRUGS_SHOWER_CLASS);
    if (rmbShower_) rmbShower_->setName("rmbMc");
    if (drugsShower_) drugsShower_->setName("drugsMc");
    for (const auto& shower : {rmbShower_, drugsShower_})
        if (shower) shower->stop();
    auto top = skin_->getChild<rt::DisplayObjectContainer>("topMc");
    auto rmbTxt = top ? top->getChild<rt::TextField>("rmbTxt") : nullptr;
    auto drugsTxt = top ? top->getChild<rt::TextField>("drugsTxt") : nullptr;
    // The rolls must exist before the sub-frames below, which share them. Mind the argument order:
    // GardenFrame takes herbs then ingots, FarmerTips ingots then herbs, and since both are
    // GoldRoll pointers the compiler accepts a swap.
    rmbRoll_ = std::make_shared<GoldRoll>(rmbTxt);
    drugsRoll_ = std::make_shared<GoldRoll>(drugsTxt);
    // Display-only parts are closed to the mouse. The shower also named drugsMc is not in the skin
    // yet, so this lookup cannot reach it and it stays tappable.
    for (const char* name :
         {"topMc", "intimacyMc", "ripeBar", "drugsMc", "cashCowMc", "irrigateBar", "plotBg"})
        if (auto part = skin_->getChild<rt::InteractiveObject>(name)) part->setMouseEnabled(false);
    garden_ = std::make_shared<GardenFrame>(skin_, drugsRoll_, rmbRoll_);
    cashCow_ = std::make_shared<CashCowFrame>(skin_);
    tips_ = std::make_shared<FarmerTips>(skin_, rmbRoll_, drugsRoll_);
    auto friends = skin_->getChild<rt::DisplayObjectContainer>("friendListMc");
    auto listSkin = friends ? friends->getChild<rt::DisplayObjectContainer>("roleListMc") : nullptr;
    roleList_ = std::make_shared<RoleListFrame>(listSkin);
    // Without the strip's skin the list object still exists, so later calls on roleList_ need no
    // null test here; just the tile setup is left out.
    if (listSkin) roleList_->setup(listSkin, TouchList::tileClass<RoleTile>(), RoleListFrame::TILE_NAME);
    // Popups get the parent instead of skin_. The hire and notice popups add themselves there and
    // run their own recognisers, so their buttons never pass through onClick below.
    hire_ = std::make_shared<HireFrame>(parent);
    plant_ = std::make_shared<PlantFrame>(parent);
    notice_ = std::make_shared<herbalGarden::NoticeFrame>(parent);
    if (QvConfig::isBigFrame()) bigFrame_ = PublicAsset::bigFrame();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HerbalGardenFrame::onClick));
}

// One table serves both subscribing and unsubscribing, so the two cannot drift apart; a new window
// event belongs here. ENTER_FRAME is kept out because it is wanted only while a shower plays and
// has its own flag, showerListening_.
void HerbalGardenFrame::listen(bool on) {
    EventManager::listen(HerbalGardenData::UPDATE, rt::listener(this, &HerbalGardenFrame::onGardenUpdate),
                         on);
    EventManager::listen(PlayerData::GOLD_UPDATE, rt::listener(this, &HerbalGardenFrame::onGold), on);
    EventManager::listen(RoleListFrame::UPDATE, rt::listener(this, &HerbalGardenFrame::onFriendGarden), on);
    EventManager::listen(CashCowFrame::RMB_ROLL, rt::listener(this, &HerbalGardenFrame::onRmbRoll), on);
    EventManager::listen(GardenFrame::DRUGS_ROLL, rt::listener(this, &HerbalGardenFrame::onDrugsRoll), on);
    EventManager::listen(PlantFrame::SHOW, rt::listener(this, &HerbalGardenFrame::onPlantShow), on);
    EventManager::listen(DrugsFrame::SHOW_HIRE_FRAME, rt::listener(this, &HerbalGardenFrame::onHireShow), on);
    EventManager::listen(FarmerTips::REMOVE_FARMER_UP_MC,
                         rt::listener(this, &HerbalGardenFrame::onRemoveFarmerUp), on);
    EventManager::listen(FunOpenData::OPEN, rt::listener(this, &HerbalGardenFrame::onFunOpen), on);
}

// Each opening starts on the own garden, whatever friendUid_ held before. The big frame is added
// after the skin and so lies above it. music_ is tested so that a track already held is not
// started a second time.
void HerbalGardenFrame::opened(rt::DisplayObjectContainer& host) {
    listen(true);
    host.addChild(skin_);
    if (bigFrame_) host.addChild(bigFrame_);
    touch_->start();
    roleList_->show();
    garden_->show();
    showGarden(PlayerData::uid());
    writeTopBar();
    if (!music_) music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

// Only the silver is shortened: the ingots and herbs are counted on by the
// rolls, the steal share and the stop estimate, so they stay whole numbers.
void HerbalGardenFrame::writeTopBar() {
    rmbRoll_->setValue(PlayerData::rmb());
    drugsRoll_->setValue(PlayerData::drug());
    // onGold reads PlayerData and ignores its argument, so an empty value is enough to reuse the
    // handler.
    onGold(rt::Value());
}

void HerbalGardenFrame::closed() {
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    roleList_->hide();
    tips_->hide();
    hire_->hide();
    plant_->hide();
    notice_->hide();
    cashCow_->clear();
    garden_->clear();
    rmbRoll_->clear();
    // A shower cut off by closing gets neither its roll nor its message; the next opening writes
    // the top bar afresh from PlayerData.
    for (const auto& shower : {rmbShower_, drugsShower_})
        if (shower) {
            shower->stop();
            if (shower->parent()) shower->parent()->removeChild(shower.get());
        }
    if (showerListening_)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &HerbalGardenFrame::onShowerFrame));
    showerListening_ = false;
    if (music_) SoundManager::stop(music_);
    music_.reset();
}

// The popups are tested because they are null until build has run.
void HerbalGardenFrame::align() {
    centre(skin_);
    centre(bigFrame_);
    if (hire_) hire_->align();
    if (plant_) plant_->align();
    if (notice_) notice_->align();
}

// A friend's garden is fetched without the busy indicator; an answer for a
// garden the player has since left is dropped, so the view keeps to the
// friend tapped last.
void HerbalGardenFrame::showGarden(int uid) {
    // Set before the request goes out, since the answer below is compared with it. Until that
    // answer arrives friendUid_ already names the new garden while garden_ still draws the
    // previous one.
    friendUid_ = uid;
    roleList_->updateFrame();
    auto home = skin_->getChild<rt::DisplayObject>("myHomeBtn");
    auto intimacy = skin_->getChild<rt::DisplayObject>("intimacyMc");
    // The own garden redraws in place and leaves showers, rolls and the tooltip alone. Updates of
    // the own garden come through here too, and finishing the showers would cut off a harvest that
    // is still playing.
    if (uid == PlayerData::uid()) {
        garden_->update(nullptr);
        cashCow_->update(nullptr);
        if (home) home->setVisible(false);
        if (intimacy) intimacy->setVisible(false);
        return;
    }
    finishShowers();
    tips_->hide();
    if (home) home->setVisible(true);
    // The request may outlive the window, so the callback holds a weak pointer and no raw this.
    std::weak_ptr<HerbalGardenFrame> weak = std::static_pointer_cast<HerbalGardenFrame>(shared_from_this());
    HerbalGardenData::getFriendInfo(uid, [weak, uid](std::shared_ptr<FriendHerbalGardenVO> vo) {
        auto me = weak.lock();
        // For example, after taps on friends 7 and then 9, friendUid_ is 9 when the answer for 7
        // arrives, and it is dropped. An answer after closing fails on showing_.
        if (!me || !vo || !me->showing_ || me->friendUid_ != uid || vo->uid != uid) return;
        me->garden_->update(vo);
        me->cashCow_->update(vo);
        me->fillIntimacy(uid);
    });
}

void HerbalGardenFrame::fillIntimacy(int uid) {
    auto panel = skin_->getChild<rt::DisplayObjectContainer>("intimacyMc");
    if (!panel) return;
    panel->setVisible(true);
    // A uid that is not in the friends table still fills the panel, with an empty name, level 0
    // and 0 points, so nothing of the previous friend stays on view.
    const auto found = FriendData::dataUidKey.find(uid);
    const FriendRoleVO* vo = found != FriendData::dataUidKey.end() ? found->second.get() : nullptr;
    if (auto name = panel->getChild<rt::TextField>("nameTxt")) {
        name->setText(vo && vo->baseRole ? vo->baseRole->name : std::string());
        UiConfig::setTextFont(*name);
    }
    // The outer panel holds a child of the same name, which carries the level, the points and the
    // bar.
    auto inner = panel->getChild<rt::DisplayObjectContainer>("intimacyMc");
    if (!inner) return;
    const int lv = vo ? vo->intimacyLv : 0;
    const int have = vo ? vo->intimacy : 0;
    const auto next = FriendPointTable::getNextLvTableVO(lv);
    const int point = next ? next->point : 0;
    if (auto txt = inner->getChild<rt::TextField>("lvTxt")) {
        txt->setText(std::to_string(lv));
        UiConfig::setTextFont(*txt);
    }
    if (auto txt = inner->getChild<rt::TextField>("txt")) {
        txt->setText(std::to_string(have) + "/" + std::to_string(point));
        UiConfig::setTextFont(*txt);
    }
    if (auto bar = inner->getChild<rt::DisplayObject>("bar")) {
        BaseProgressBar progress;
        progress.setup(bar);
        // With 30 of 120 points the text reads 30/120 and the bar stands at 0.25; 150 of 120 is
        // capped at 1. Without a next level point is 0, and the test gives a full bar instead of
        // dividing by zero.
        progress.setFastProgress(point > 0 ? std::min(1.0, static_cast<double>(have) / point) : 1);
    }
}

// Climbs from the tapped object towards the skin, and the first known name wins, so an inner part
// is matched before the container around it. A tap that meets no known name, or carries no display
// object, falls through to the end and closes the tooltip.
void HerbalGardenFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        // The pointer test tells the herb shower from the skin's own part called drugsMc. The jump
        // does not end the shower itself: onShowerFrame still sees the last frame, so the roll and
        // message follow as usual.
        if (name == "rmbMc" || (name == "drugsMc" && at == drugsShower_.get())) {
            if (auto* clip = dynamic_cast<rt::MovieClip*>(at)) clip->gotoAndPlay(SHOWER_SKIP_FRAME);
            return;
        }
        if (name == "myHomeBtn") {
            roleList_->unSelected();
            return showGarden(PlayerData::uid());
        }
        if (name == "mc1") return cashCow_->clickBtn();
        if (name == "mc2") return garden_->clickBtn();
        if (name == "mc3") return garden_->clickFarmerUpBtn();
        if (name == "buildMc") {
            // Hiring belongs to the own garden, so at a friend's the hut answers with a message.
            if (friendUid_ != PlayerData::uid()) return Message::show(msg(NOT_YOUR_HOME_MSG));
            tips_->hide();
            return hire_->show();
        }
        if (name == "farmerMc") return clickFarmer();
        if (isTipsPart(name)) return tips_->clickTouch(target);
        // The one button that goes to two places: the tooltip handles the tap first, then the
        // harvest takes the same entry as a tap on mc2. That is why isTipsPart leaves it out.
        if (name == "reapBtn") {
            tips_->clickTouch(target);
            return garden_->clickBtn();
        }
    }
    tips_->hide();
}

// In the own garden the farmer opens the tooltip, in a friend's the notice card with that farmer's
// icon and name. The friend's record can still be missing while it is being fetched, and a quality
// and level without a table row show nothing.
void HerbalGardenFrame::clickFarmer() {
    if (friendUid_ == PlayerData::uid()) return tips_->show();
    const auto& vo = garden_->friendHerbalGardenVO;
    if (!vo) return;
    const auto row = FarmerTable::getVO(vo->farmerQuality, vo->farmerLv);
    if (!row) return;
    notice_->update(*row);
    notice_->show();
}

// A push of the own garden redraws the garden on view; for a friend's that
// means fetching it again.
void HerbalGardenFrame::onGardenUpdate(const rt::Value&) {
    showGarden(friendUid_);
}

void HerbalGardenFrame::onGold(const rt::Value&) {
    auto top = skin_->getChild<rt::DisplayObjectContainer>("topMc");
    if (auto txt = top ? top->getChild<rt::TextField>("goldTxt") : nullptr) {
        txt->setText(UiConfig::setMoney(PlayerData::gold()));
        UiConfig::setTextFont(*txt);
    }
}

void HerbalGardenFrame::onFriendGarden(const rt::Value& uid) {
    showGarden(uid.toInt());
}

// The ingot gain is looked up from the level of the own garden building, because onRmbRoll
// receives no amount it could keep; a level without a row counts as 0.
int HerbalGardenFrame::moneyTree() const {
    const auto row = HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
    return row ? row->money_tree : 0;
}

void HerbalGardenFrame::onRmbRoll(const rt::Value&) {
    playShower(rmbShower_);
}

void HerbalGardenFrame::onDrugsRoll(const rt::Value& amount) {
    // Kept until the shower ends, when endShower or finishShowers reads it. There is a single
    // slot, so it holds the amount of the latest event.
    drugsAmount_ = amount.toInt();
    playShower(drugsShower_);
}

// Starts the clip from frame 1, also when it is already playing. Both showers share one frame
// listener, and the flag keeps a second shower from registering it again.
void HerbalGardenFrame::playShower(const std::shared_ptr<rt::MovieClip>& shower) {
    if (!shower) return;
    skin_->addChild(shower);
    shower->gotoAndPlay(1);
    if (!showerListening_)
        EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                       rt::listener(this, &HerbalGardenFrame::onShowerFrame));
    showerListening_ = true;
}

// Being on the display list is what counts as playing, so whatever ends a shower must also remove
// it from its parent.
bool HerbalGardenFrame::showerPlaying() const {
    return (rmbShower_ && rmbShower_->parent()) || (drugsShower_ && drugsShower_->parent());
}

// Both showers can run together, so the listener goes only when neither is left. The braced list
// holds copies of the pointers, which keeps each clip alive while endShower removes it.
void HerbalGardenFrame::onShowerFrame(const rt::Value&) {
    for (const auto& shower : {rmbShower_, drugsShower_})
        if (shower && shower->parent() && shower->currentFrame() >= shower->totalFrames()) endShower(shower);
    if (!showerPlaying()) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &HerbalGardenFrame::onShowerFrame));
        showerListening_ = false;
    }
}

void HerbalGardenFrame::endShower(const std::shared_ptr<rt::MovieClip>& shower) {
    shower->stop();
    if (shower->parent()) shower->parent()->removeChild(shower.get());
    const bool ingots = shower == rmbShower_;
    // startRoll is given the gain, not the new total.
    const int amount = ingots ? moneyTree() : drugsAmount_;
    (ingots ? rmbRoll_ : drugsRoll_)->startRoll(amount);
    Message::show(StringUtil::compose(LanguageConfig::markup(HARVEST_MSG), ":",
                                      LanguageConfig::markup(ingots ? INGOTS_MSG : HERBS_MSG), "x", amount));
}

// Before another garden shows: a shower still playing ends at once with
// its number written, a roll still running jumps to its end.
void HerbalGardenFrame::finishShowers() {
    // Pairs each shower with the roll it feeds, so both kinds of gain take the same path.
    const std::pair<std::shared_ptr<rt::MovieClip>, std::shared_ptr<GoldRoll>> pairs[] = {
        {rmbShower_, rmbRoll_}, {drugsShower_, drugsRoll_}};
    for (const auto& [shower, roll] : pairs) {
        if (shower && shower->parent()) {
            shower->stop();
            shower->parent()->removeChild(shower.get());
            roll->clear();
            const int amount = shower == rmbShower_ ? moneyTree() : drugsAmount_;
            // No message is shown on this path. With 200 on the bar and a gain of 30 it writes
            // 230. This class rewrites the bar from PlayerData only on opening, so the gain has to
            // be added here.
            roll->setValue(roll->value() + amount);
        } else if (!roll->isOver()) {
            roll->rightNowOver();
        }
    }
}

// This and the next three handlers only pass an event on to the sub-frame concerned, so the sender
// needs no pointer to it.
void HerbalGardenFrame::onPlantShow(const rt::Value&) {
    plant_->show();
}

void HerbalGardenFrame::onHireShow(const rt::Value&) {
    hire_->show();
}

void HerbalGardenFrame::onRemoveFarmerUp(const rt::Value&) {
    garden_->removeFarmerUpMc();
}

void HerbalGardenFrame::onFunOpen(const rt::Value&) {
    garden_->testBubble();
}
