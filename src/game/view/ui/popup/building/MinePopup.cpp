/*
 * Shows one mine region and runs the attack, guard and give-up actions on it.
 * BuildingView::CLICK_VO supplies reg_, and update() draws it in one of three ways: free, guarded
 * by the player, or guarded by someone else. Region updates and the time tick lead back into that
 * drawing, while names and strengths arrive later through lookUp(). An attack closes the popup but
 * keeps reg_ by means of attacking_, so that attackEnd() can open it again on the same mine.
 */
#include "game/view/ui/popup/building/MinePopup.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/MineTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// The text goes into HTML as it is, here and in white(), so player names must be escaped by the
// caller.
std::string gold(std::string_view text) {
    return "<FONT COLOR=\"#FFC600\">" + std::string(text) + "</FONT>";
}

std::string white(std::string_view text, std::string_view colour = "#FFFFFF") {
    return "<FONT COLOR=\"" + std::string(colour) + "\">" + std::string(text) + "</FONT>";
}

constexpr int MINE_MSG = 356;
constexpr int LEVEL_MSG = 99999;
constexpr int PER_MINUTE_MSG = 1245;
constexpr int SOMEONES_MINE_MSG = 1158;
constexpr int COST_MSG = 1159;
constexpr int VIT_POINTS_MSG = 1160;
constexpr int GUARD_MSG = 1161;
constexpr int FIRST_GUARD_MSG = 1162;
constexpr int NO_GUARD_MSG = 1163;
constexpr int STRENGTH_MSG = 673;
constexpr int GAIN_MSG = 1247;
constexpr int SILVER_MSG = 274;

double nowSeconds() {
    return TimeUtils::getTime() / 1000;
}

}  // namespace

std::string MinePopup::skinUrl() {
    return Config::ASSET_UI_URL + "mine.skn";
}

// Reasons without a case of their own, among them the 0 that attackGo passes when the reply has
// none, give 1155.
int MinePopup::refusalMsg(int reason) {
    switch (reason) {
        case 1:
            return 1152;
        case 2:
            return 1153;
        case 3:
            return PROTECTED_MSG;
        case 4:
            return 1154;
        default:
            return 1155;
    }
}

// Only whole minutes count, and plunder is a share of 10000. Held for 3599 seconds with a yield of
// 100 and plunder 2000, the gain is 59 * 100 * 2000 / 10000 = 1180.
int MinePopup::captureGain(const MineTableVO& row, int lastAttTime, double now) {
    const int minutes = static_cast<int>(std::floor(std::trunc(now - lastAttTime) / 60));
    return static_cast<int>(std::trunc(static_cast<double>(minutes) * row.minuteYield * row.plunder / 10000));
}

MinePopup::MinePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    cover_ = std::make_shared<rt::Sprite>();
    // Listened to from the start, not only from show(), so that a region named while the skin is
    // still loading is kept.
    EventManager::addEventListener(BuildingView::CLICK_VO, rt::listener(this, &MinePopup::onClickVo));
    showing_ = true;
    load();
}

MinePopup::~MinePopup() {
    skinLoad_.reset();
    // hide() leaves this listener on, so it has to go here.
    EventManager::removeEventListener(BuildingView::CLICK_VO, rt::listener(this, &MinePopup::onClickVo));
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &MinePopup::onFunOpen));
    EventManager::removeEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &MinePopup::onVit));
    listenTime(false);
    listenReg(false);
    if (touch_) touch_->stop();
}

void MinePopup::load() {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

void MinePopup::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(loaded);
    // A load that failed, or brought something other than a MovieClip, closes the popup, since the
    // views are frames of that clip.
    if (!skin_) {
        PopupLayer::hide(FrameClass::of<MinePopup>());
        return;
    }
    skin_->setName("mineMc");
    skin_->gotoAndStop(ATTACK_VIEW);
    touch_ = std::make_shared<Touch>(std::static_pointer_cast<rt::DisplayObject>(skin_));
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MinePopup::onClick));
    align();
    // Finishes the show() that found no skin.
    if (showing_) show();
}

void MinePopup::onClickVo(const rt::Value& building) {
    auto vo = building.native<BuildingVO>();
    if (!vo || !vo->regVO) return;
    reg_ = vo->regVO;
    // Off the stage the region is only stored; show() draws it later, because drawn_ is still
    // false after a plain hide().
    if (skin_ && skin_->parent()) update();
}

// May be called before the skin is there: it then only notes the wish and makes sure a load runs,
// and onSkin calls it again.
void MinePopup::show() {
    showing_ = true;
    if (!skin_) {
        if (!skinLoad_) load();
        return;
    }
    auto host = parent_.lock();
    if (!host) return;
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &MinePopup::onFunOpen));
    EventManager::addEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &MinePopup::onVit));
    EventManager::addEventListener(BuildingView::CLICK_VO, rt::listener(this, &MinePopup::onClickVo));
    // The cover is added first so that it lies beneath the skin.
    host->addChild(cover_);
    host->addChild(skin_);
    touch_->start();
    // The tap's region may come after the popup opens; onClickVo then does the first drawing.
    if (!reg_) return;
    // Draws on the first show of a region and on the return from an attack, when the kept picture
    // is out of date.
    if (attacking_ || !drawn_) {
        attacking_ = false;
        update();
    }
}

void MinePopup::hide() {
    showing_ = false;
    if (!skin_) {
        // Dropping the load means the next show() starts a new one.
        skinLoad_.reset();
        return;
    }
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &MinePopup::onFunOpen));
    EventManager::removeEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &MinePopup::onVit));
    listenTime(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (cover_->parent()) cover_->parent()->removeChild(cover_.get());
    listenReg(false);
    // During an attack the region must outlive the closing, as attackGo() and the reopened popup
    // need it. A plain close forgets it, and the next one is drawn afresh.
    if (!attacking_) {
        reg_.reset();
        drawn_ = false;
    }
    touch_->stop();
}

void MinePopup::align() {
    StageCover::draw(*cover_);
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// Gives 0 before the skin is there, which matches neither view.
int MinePopup::view() const {
    return skin_ ? skin_->currentFrame() : 0;
}

// The level of building 1 in the region is the key into the mine table. Null comes back without a
// region or for a level the table lacks.
std::shared_ptr<MineTableVO> MinePopup::row() const {
    if (!reg_) return nullptr;
    const auto found = MineTable::data.find(reg_->getBuildingLv(1));
    return found != MineTable::data.end() ? found->second : nullptr;
}

// Seconds left of the hold, zero or less once it is over. With lastAttTime 1000, loseTime 3600 and
// now at 4599.5, the half second is cut to 0 and the hold counts as ended. A missing region or row
// also gives 0 and so draws as free.
int MinePopup::left() const {
    const auto mine = row();
    if (!reg_ || !mine) return 0;
    return static_cast<int>(std::trunc(reg_->lastAttTime + mine->loseTime - nowSeconds()));
}

// At most one region is listened to. The old one is remembered in listened_ because reg_ may
// already point to the next mine when the listener has to move.
void MinePopup::listenReg(bool on) {
    if (auto before = listened_.lock())
        before->removeEventListener(RegVO::UPDATE, rt::listener(this, &MinePopup::onRegUpdate));
    listened_.reset();
    if (!on || !reg_) return;
    reg_->addEventListener(RegVO::UPDATE, rt::listener(this, &MinePopup::onRegUpdate));
    listened_ = reg_;
}

void MinePopup::listenTime(bool on) {
    // timing_ keeps repeated calls from adding the listener twice.
    if (on == timing_) return;
    timing_ = on;
    if (on)
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MinePopup::onTime));
    else
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MinePopup::onTime));
}

// Parts absent from the current frame are skipped, so callers needn't check which view is up. An
// empty label writes the value alone, without the colon.
void MinePopup::write(std::string_view part, const std::string& label, const std::string& value) {
    if (auto field = skin_->getChild<rt::TextField>(part)) {
        field->setHtmlText(label.empty() ? value : gold(label) + white("：") + value);
        UiConfig::setTextFont(*field);
        field->setMouseEnabled(false);
    }
}

void MinePopup::update() {
    if (!skin_ || !reg_) return;
    drawn_ = true;
    // Moves the listener to the current region, so later changes of it come back here through
    // onRegUpdate.
    listenReg(true);
    drawMoney();
    if (auto figure = skin_->getChild<rt::MovieClip>("roleMc")) figure->gotoAndStop(1);
    setGuardView(*reg_);
    // A guard whose time has run out counts as none, even if the region still names him.
    if (reg_->mineGuardUid == 0 || left() <= 0) return drawFree();
    if (reg_->mineGuardUid == PlayerData::uid()) {
        skin_->gotoAndStop(OWN_VIEW);
        listenTime(true);
        // Called by hand so the time left shows at once and not only at the next tick.
        onTime(rt::Value::null());
        drawTitle(PlayerData::name());
        return;
    }
    skin_->gotoAndStop(ATTACK_VIEW);
    listenTime(true);
    gateAttack();
    drawVit();
    drawGain();
    // The answer may come after the popup is gone or closed, hence the weak pointer and the check
    // that the skin is still on stage.
    std::weak_ptr<MinePopup> weak = std::static_pointer_cast<MinePopup>(shared_from_this());
    lookUp(reg_->mineHostUid, [weak](const rt::Value& reply) {
        auto me = weak.lock();
        auto role = BaseRoleVO::serverDataToVO(reply);
        if (me && role && me->skin_ && me->skin_->parent()) me->drawTitle(role->name);
    });
}

void MinePopup::drawTitle(const std::string& owner) {
    const std::string lv = std::to_string(reg_ ? reg_->getBuildingLv(1) : 0);
    if (owner.empty())
        write("nameTxt", "", gold(msg(MINE_MSG)) + " " + white(lv + msg(LEVEL_MSG)));
    else
        write(
            "nameTxt", "",
            gold(StringUtil::escapeHtml(owner) + msg(SOMEONES_MINE_MSG)) + " " + white(lv + msg(LEVEL_MSG)));
}

void MinePopup::drawMoney() {
    const auto mine = row();
    write("moneyTxt", "",
          white("+" + std::to_string(mine ? mine->minuteYield : 0) + "/" + msg(PER_MINUTE_MSG)));
}

// The end of a hold, and every view of a mine that nobody holds.
void MinePopup::drawFree() {
    // Nothing is left to count down on a free mine.
    listenTime(false);
    resetGuard();
    skin_->gotoAndStop(ATTACK_VIEW);
    gateAttack();
    drawVit();
    write("attPrizeTxt", "", "");
    drawTitle("");
    drawMoney();
}

void MinePopup::resetGuard() {
    if (!reg_) return;
    auto figure = skin_->getChild<rt::MovieClip>("roleMc");
    // A mine marked mineFirst has a built-in guard: the last figure frame and the fixed strength
    // of 800. Others show no guard and strength 0.
    if (reg_->mineFirst) {
        if (figure) figure->gotoAndStop(figure->totalFrames());
        write("guardNameTxt", msg(GUARD_MSG), white(msg(FIRST_GUARD_MSG)));
        write("strengthTxt", msg(STRENGTH_MSG), white(std::to_string(FIRST_GUARD_STRENGTH)));
        return;
    }
    if (figure) figure->gotoAndStop(1);
    write("guardNameTxt", msg(GUARD_MSG), white(msg(NO_GUARD_MSG)));
    write("strengthTxt", msg(STRENGTH_MSG), white("0"));
}

void MinePopup::setGuardView(const RegVO& reg) {
    if ((reg.mineGuardUid == 0) || left() <= 0) return resetGuard();
    // Blanked until the answer comes, so the guard of the mine drawn before doesn't stay on view.
    write("guardNameTxt", msg(GUARD_MSG), "");
    write("strengthTxt", msg(STRENGTH_MSG), "");
    std::weak_ptr<MinePopup> weak = std::static_pointer_cast<MinePopup>(shared_from_this());
    lookUp(reg.mineGuardUid, [weak](const rt::Value& reply) {
        auto me = weak.lock();
        auto role = BaseRoleVO::serverDataToVO(reply);
        if (!me || !role || !me->skin_) return;
        me->write("guardNameTxt", msg(GUARD_MSG), white(StringUtil::escapeHtml(role->name)));
        me->write("strengthTxt", msg(STRENGTH_MSG), white(std::to_string(role->teamStrength)));
        if (auto figure = me->skin_->getChild<rt::MovieClip>("roleMc"))
            figure->gotoAndStop(role->styleId + 1);
    });
}

// One lookup at a time per uid: the answer comes under the uid's own event.
void MinePopup::lookUp(int uid, std::function<void(const rt::Value&)> answer) {
    // Uid 0 stands for nobody; answer is then not called at all.
    if (uid == 0) return;
    // Registered before the request goes out, so the answer can't be missed.
    ReplyWait::once(AttrPack::roleFromUidEvent(uid), std::move(answer));
    AttrPack::selectBaseRoleFromUid(uid);
}

void MinePopup::gateAttack() {
    if (auto button = skin_->getChild<TouchBtn>("attBtn")) button->setDisable(!FunOpenData::isOpen(MINE_FUN));
}

void MinePopup::drawVit() {
    if (!skin_ || view() == OWN_VIEW) return;
    const auto mine = row();
    const int cost = mine ? mine->vit : 0;
    // With a cost of 5 and vitality 4 the number turns red and the button grey. The filter changes
    // only the look; attack() makes the real check.
    const bool short_ = PlayerData::vit() < cost;
    write("vitTxt", msg(COST_MSG),
          white(std::to_string(cost), short_ ? "#FF0000" : "#FFFFFF") + white(msg(VIT_POINTS_MSG)));
    if (auto button = skin_->getChild<rt::DisplayObject>("attBtn")) {
        if (short_)
            button->setFilters({UiConfig::DISABLE_CMF});
        else
            button->setFilters({});
    }
}

void MinePopup::drawGain() {
    const auto mine = row();
    if (!mine || !reg_) return;
    // Worked out at each update(), not on the time tick, so the figure stands still between
    // updates.
    write("attPrizeTxt", msg(GAIN_MSG),
          white(std::to_string(captureGain(*mine, reg_->lastAttTime, nowSeconds())) + msg(SILVER_MSG)));
}

void MinePopup::onTime(const rt::Value&) {
    if (!reg_ || !skin_) return;
    const int seconds = left();
    if (seconds <= 0) {
        // Read before the redraw, then used to clear the mine from MineData only when the player
        // was its guard.
        const bool guarded = reg_->mineGuardUid == PlayerData::uid();
        drawFree();
        if (guarded) MineData::cleanMine(reg_->uid);
        return;
    }
    // For another player's mine the tick only watches for the end of the hold; it has no time text
    // to write.
    if (reg_->mineGuardUid != PlayerData::uid()) return;
    auto holder = skin_->getChild<rt::DisplayObjectContainer>("timeMc");
    if (auto field = holder ? holder->getChild<rt::TextField>("leaveTimeTxt") : nullptr) {
        field->setHtmlText("<P ALIGN=\"LEFT\"><FONT SIZE=\"24\" COLOR=\"#FFFFFF\" LETTERSPACING=\"2\">" +
                           TimeUtils::getTimeFormat(seconds) + "</FONT></P>");
        UiConfig::setTextFont(*field);
    }
}

void MinePopup::onFunOpen(const rt::Value& id) {
    if (id.toInt() == MINE_FUN && view() == ATTACK_VIEW) gateAttack();
}

void MinePopup::onVit(const rt::Value&) {
    drawVit();
}

void MinePopup::onRegUpdate(const rt::Value&) {
    update();
}

void MinePopup::onClick(const rt::Value& target) {
    // The tap may land on a child inside a button, so the parents are tried up to the skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn" || name == "closeBtn2") return close();
        if (name == "attBtn") return attack();
        if (name == "guardBtn" || name == "guardBtn2") return guard();
        if (name == "delBtn") return giveUp();
    }
}

void MinePopup::close() {
    PopupLayer::hide(FrameClass::of<MinePopup>());
}

void MinePopup::attack() {
    const auto mine = row();
    if (!reg_ || !mine) return;
    // Too little vitality or a locked function is refused before close(), which leaves the popup
    // open. The refusals further down come after it is closed.
    if (PlayerData::vit() < mine->vit) return Message::show(msg(NO_VIT_MSG));
    if (!FunOpenData::isOpen(MINE_FUN)) return FunLockToast::show(MINE_FUN);
    // Must be set before close(), or hide() would forget the region. Each path that gives up the
    // attack sets it back.
    attacking_ = true;
    auto reg = reg_;
    close();
    if (MineData::isFull()) {
        attacking_ = false;
        return Message::show(msg(FULL_MSG));
    }
    if (reg->mineFirst && reg->uid != PlayerData::uid()) {
        attacking_ = false;
        return Message::show(msg(PROTECTED_MSG));
    }
    if (!LineupData::isEnoughBlood()) {
        std::weak_ptr<MinePopup> weak = std::static_pointer_cast<MinePopup>(shared_from_this());
        // Asks the player before a fight with too little blood; only a yes goes on to attackGo().
        NormalWarn::show(FightData::FIGHT_HP_STR(), [weak](bool ok, std::optional<bool>) {
            auto me = weak.lock();
            if (!me) return;
            if (!ok) {
                me->attacking_ = false;
                return;
            }
            me->attackGo();
        });
        return;
    }
    attackGo();
}

void MinePopup::attackGo() {
    if (!reg_) return;
    std::weak_ptr<MinePopup> weak = std::static_pointer_cast<MinePopup>(shared_from_this());
    auto done = BusyReply::begin();
    // A lost connection would leave attacking_ set for good. The reply and this handler share
    // done, and each goes on only if done() returns true.
    ReplyWait::once(ServerManager::SOCKET_CLOSE, [done, weak](const rt::Value&) {
        if (!done()) return;
        if (auto me = weak.lock()) me->attacking_ = false;
    });
    MineData::attMine(reg_->uid, [weak, done](const rt::Value& reply) {
        if (!done()) return;
        auto me = weak.lock();
        if (!me) return;
        // Result 1 means the mine is taken without a fight, 2 that a fight follows and FIGHT_OVER
        // brings the outcome. Anything else, an empty reply included, is a refusal with its reason
        // in the second value.
        const int result = reply.size() > 0 ? reply[0].toInt() : 0;
        if (result == 1) return me->attackEnd(1);
        if (result == 2) {
            BigProgress::show();
            ReplyWait::once(FightData::FIGHT_OVER, [weak](const rt::Value& outcome) {
                if (auto popup = weak.lock()) popup->attackEnd(outcome.toInt());
            });
            return;
        }
        me->attacking_ = false;
        Message::show(msg(refusalMsg(reply.size() > 1 ? reply[1].toInt() : 0)));
    });
}

void MinePopup::attackEnd(int outcome) {
    ViewManager::close(ViewManager::FIGHT_LAYER);
    // attacking_ is still set here, so show() redraws the kept region and then clears it.
    PopupLayer::show(FrameClass::of<MinePopup>());
    Message::show(msg(outcome == 1 ? TAKEN_MSG : FAILED_MSG));
}

// The guard stands for the region the player's role is in now.
void MinePopup::guard() {
    auto here = RegData::getCurrentReg();
    if (!here) return;
    // Uses the current region, not reg_, and draws nothing itself; a change reported by the
    // listened region redraws the popup.
    MineData::setGuard(here->uid, PlayerData::uid());
}

void MinePopup::giveUp() {
    if (!reg_) return;
    auto done = BusyReply::begin(0);
    std::weak_ptr<MinePopup> weak = std::static_pointer_cast<MinePopup>(shared_from_this());
    MineData::delMine(reg_->uid, [weak, done](const rt::Value&) {
        if (!done()) return;
        // Redraws from the region whatever the reply says, and does nothing if the popup is gone.
        if (auto me = weak.lock()) me->update();
    });
}
