/*
 * Draws one garden plot, the player's own or a friend's, and carries out the action its bubble
 * offers. update clears the old picture and passes either source through drawPlot, which copies
 * the plot's numbers into members so that onTime can count down from them alone. Drawing also sets
 * the bubble state, and clickBtn acts on that state. Server replies never capture the frame: they
 * reach the rest of the window through events, messages and the shared herb counter.
 */
#include "game/view/ui/active/herbalGarden/GardenFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/herbalGarden/FarmerTips.h"
#include "game/view/ui/active/herbalGarden/HireFrame.h"
#include "game/view/ui/active/herbalGarden/PlantFrame.h"
#include "game/view/ui/active/herbalGarden/RoleListFrame.h"
#include "game/view/ui/base/GoldRoll.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

void tappable(const std::shared_ptr<rt::DisplayObjectContainer>& bubble, std::string_view target, bool on) {
    if (!bubble) return;
    if (auto button = bubble->getChild<rt::InteractiveObject>(target)) button->setMouseEnabled(on);
}

}  // namespace

GardenFrame::GardenFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                         std::shared_ptr<GoldRoll> drugsRoll, std::shared_ptr<GoldRoll> rmbRoll)
    : skin_(std::move(skin)), drugsRoll_(std::move(drugsRoll)), rmbRoll_(std::move(rmbRoll)) {
    // Parts may be missing, with or without a skin, so the methods below test each pointer before
    // using it.
    if (!skin_) return;
    ripeBar_ = skin_->getChild<rt::DisplayObjectContainer>("ripeBar");
    if (ripeBar_) {
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(ripeBar_->getChild<rt::DisplayObject>("bar"), 300);
    }
    float2_ = skin_->getChild<rt::DisplayObjectContainer>("floatMc2");
    float3_ = skin_->getChild<rt::DisplayObjectContainer>("floatMc3");
    farmer_ = skin_->getChild<rt::MovieClip>("farmerMc");
    plants_ = skin_->getChild<rt::MovieClip>("drugsMc");
    // Taps on the farmer's inner pictures count as taps on the farmer, while the plants are closed
    // to the mouse themselves.
    if (farmer_) farmer_->setMouseChildren(false);
    if (plants_) plants_->setMouseEnabled(false);
    clear();
}

GardenFrame::~GardenFrame() {
    // The listener is bound to this object and must not outlive it, even if a countdown is still
    // running.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &GardenFrame::onTime));
}

// The order is the priority: a friend with both tree help and farm help open gives 2, and stealing
// outranks both. drawFriend has no bubble for tree help, so the same friend shows HELP on the
// plot.
int GardenFrame::stateCode(const FriendHerbalGardenVO& vo) {
    if (vo.isFarmSteal) return 1;
    if (vo.isTreeHelp) return 2;
    if (vo.isFarmHelp) return 3;
    return 0;
}

// Static in its needs: only uid is captured, so the reply is usable after the frame has moved to
// another garden. The list entry gets its new state first, then the update for that friend is
// sent.
void GardenFrame::refetchFriend(int uid) {
    HerbalGardenData::getFriendInfo(uid, [uid](std::shared_ptr<FriendHerbalGardenVO> vo) {
        if (!vo) return;
        EventManager::dispatchEvent(RoleListFrame::UPDATE_STATE, rt::Value::array({uid, stateCode(*vo)}));
        EventManager::dispatchEvent(RoleListFrame::UPDATE, uid);
    });
}

void GardenFrame::show() {
    clear();
}

void GardenFrame::clear() {
    // Ends a running countdown before the next plot is drawn; otherwise the old listener would go
    // on ticking with the new plot's numbers.
    counting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &GardenFrame::onTime));
    if (farmer_) farmer_->setVisible(false);
    if (ripeBar_) ripeBar_->setVisible(false);
    setBubble(0);
    showFarmerUp(false);
}

void GardenFrame::update(std::shared_ptr<FriendHerbalGardenVO> vo) {
    // Undoes the lock that clickBtn puts on the bubble when reaping, so each update makes it
    // tappable again.
    tappable(float2_, "mc2", true);
    tappable(float3_, "mc3", true);
    // A null record means the own garden, here and in onTime, which uses it to choose what happens
    // at ripeness.
    friendHerbalGardenVO = std::move(vo);
    clear();
    if (friendHerbalGardenVO)
        drawFriend(*friendHerbalGardenVO);
    else
        drawOwn();
    // Must follow the drawing, because it may hide the bubble that drawing has just made visible.
    testBubble();
}

void GardenFrame::drawOwn() {
    const auto row = HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
    const int kind = HerbalGardenData::farm;
    drawPlot(kind, HerbalGardenData::farmStartTime, HerbalGardenData::getBaseTime(kind, row.get()),
             HerbalGardenData::farmerQuality, HerbalGardenData::farmerTime);
    showFarmerUp(FarmerTips::canPromote());
    // The own plot offers planting when empty and reaping when ripe; while herbs grow, the 0 set
    // by clear stands and no bubble shows.
    if (kind == 0)
        setBubble(PLANT);
    else if (ripe_)
        setBubble(REAP);
}

void GardenFrame::drawFriend(const FriendHerbalGardenVO& vo) {
    const auto row = HerbalGardenTable::getVO(vo.gardenLv);
    drawPlot(vo.farm, vo.farmStartTime, HerbalGardenData::getBaseTime(vo.farm, row.get()), vo.farmerQuality,
             vo.farmerTime);
    // Stealing wins when both are open, since there is one bubble. Both answers come from the
    // friend's record and are not worked out from the time.
    if (vo.isFarmSteal)
        setBubble(STEAL);
    else if (vo.isFarmHelp)
        setBubble(HELP);
}

void GardenFrame::drawPlot(int kind, int startTime, int growTime, int quality, int farmerTime) {
    // The members must be filled before remaining is called, as it reads startTime_ and growTime_.
    kind_ = kind;
    startTime_ = startTime;
    growTime_ = growTime;
    quality_ = quality;
    farmerTime_ = farmerTime;
    ripe_ = false;
    if (kind != 0) {
        if (remaining() > 0) {
            if (ripeBar_) ripeBar_->setVisible(true);
            counting_ = true;
            EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                           rt::listener(this, &GardenFrame::onTime));
            // Called once by hand so that the time and bar are right at once, without waiting for
            // the next time update.
            onTime(rt::Value::null());
        } else {
            ripe_ = true;
        }
    }
    drawPlants(kind, ripe_);
    // The farmer works only while something grows; an empty or a ripe plot shows him idle.
    drawFarmer(quality, farmerTime, kind != 0 && !ripe_);
}

int GardenFrame::remaining() const {
    // getTime is divided by 1000 to match the start time in seconds. A plot started at 1000 with a
    // grow time of 3600 has 2100 left at 2500. The result turns negative once the time is past.
    const int elapsed = static_cast<int>(std::trunc(TimeUtils::getTime() / 1000 - startTime_));
    return growTime_ - elapsed;
}

void GardenFrame::onTime(const rt::Value&) {
    if (!counting_) return;
    const int left = remaining();
    if (left >= 0) {
        if (auto txt = ripeBar_ ? ripeBar_->getChild<rt::TextField>("txt") : nullptr) {
            txt->setText(TimeUtils::getTimeFormat(left));
            UiConfig::setTextFont(*txt);
        }
        // The bar fills as time runs out: 900 left of 3600 gives 0.75. A grow time of 0 counts as
        // full and avoids the division.
        if (bar_) bar_->setProgress(growTime_ > 0 ? 1 - static_cast<double>(left) / growTime_ : 1);
        return;
    }
    // The countdown is ended before anything else, so the change to ripe, with its refetch or its
    // events, happens once and not on every later update.
    counting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &GardenFrame::onTime));
    if (ripeBar_) ripeBar_->setVisible(false);
    ripe_ = true;
    drawPlants(kind_, true);
    if (friendHerbalGardenVO) {
        // What the player may do on a friend's plot depends on the server's record, so it is
        // fetched again; no bubble is guessed here.
        refetchFriend(friendHerbalGardenVO->uid);
        return;
    }
    setBubble(REAP);
    drawFarmer(quality_, farmerTime_, false);
    // The farmer panel and the hire and plant popups were opened for a plot still growing, so they
    // are told to close.
    EventManager::dispatchEvent(FarmerTips::HIDE, true);
    EventManager::dispatchEvent(HireFrame::HIDE, true);
    EventManager::dispatchEvent(PlantFrame::HIDE, true);
}

// Kinds 2 and 3 share their pictures: growing 1, 2, 2, 3 and ripe 4, 5, 5, 6.
void GardenFrame::drawPlants(int kind, bool ripe) {
    if (!plants_) return;
    // Kind 0 is the empty plot. The test also keeps the index inside GROWING, which has entries up
    // to 4.
    if (kind < 1 || kind > 4) {
        plants_->setVisible(false);
        return;
    }
    static constexpr int GROWING[] = {0, 1, 2, 2, 3};
    plants_->setVisible(true);
    plants_->gotoAndStop(GROWING[kind] + (ripe ? 3 : 0));
}

// Idle at quality - 1, at work at quality + 2; a quality below 2 stands at
// the first picture of its pose.
void GardenFrame::drawFarmer(int quality, int farmerTime, bool working) {
    if (!farmer_) return;
    if (farmerTime <= 0) {
        farmer_->setVisible(false);
        return;
    }
    // Quality 3 stands at 2 and works at 5; quality 1 is raised to 1 and works at 4. A farmer with
    // no hire time left is not shown at all.
    const int idle = std::max(1, quality - 1);
    farmer_->gotoAndStop(working ? idle + 3 : idle);
    farmer_->setVisible(true);
    if (auto mc = farmer_->getChild<rt::MovieClip>("mc")) mc->play();
}

void GardenFrame::setBubble(int state) {
    // Stored before the check for the bubble, so clickBtn follows the state even when the picture
    // is missing. The state number is also the frame of the clip.
    state_ = state;
    if (!float2_) return;
    float2_->setVisible(state != 0);
    if (state == 0) return;
    if (auto mc = float2_->getChild<rt::DisplayObjectContainer>("mc2"))
        if (auto clip = mc->getChild<rt::MovieClip>("stateMc2")) clip->gotoAndStop(state);
}

void GardenFrame::testBubble() {
    if (!float2_ || state_ == 0) return;
    // Hides the planting bubble while that function is still locked. Only the visibility changes;
    // state_ remains PLANT.
    float2_->setVisible(!(state_ == PLANT && !FunOpenData::isOpen(PLANT_FUN)));
}

void GardenFrame::showFarmerUp(bool on) {
    if (float3_) float3_->setVisible(on);
}

bool GardenFrame::farmerUpShown() const {
    return float3_ && float3_->visible();
}

void GardenFrame::removeFarmerUpMc() {
    showFarmerUp(false);
}

void GardenFrame::clickBtn() {
    switch (state_) {
        case STEAL:
            return steal();
        case HELP:
            return help();
        case REAP:
            // Locks the bubble against a second tap while the harvest request is under way; the
            // next update unlocks it.
            tappable(float2_, "mc2", false);
            return reap();
        case PLANT:
            EventManager::dispatchEvent(PlantFrame::SHOW, true);
            return;
        default:
            return;
    }
}

void GardenFrame::steal() {
    if (!friendHerbalGardenVO) return;
    // Keeps the record as it was at the tap. Another garden may be shown by the time the reply
    // comes, and the share and uid must still belong to the one stolen from.
    const auto before = friendHerbalGardenVO;
    auto drugsRoll = drugsRoll_;
    auto done = BusyReply::begin(0);
    HerbalGardenData::steal(before->uid, [before, drugsRoll, done](int code) {
        if (!done()) return;
        static constexpr int REFUSED[] = {0, 774, 775, 776};
        // Code 0 is success, and 1 to 3 pick their message from REFUSED, so 2 shows 775. Other
        // codes end without a message.
        if (code != 0) {
            if (code >= 1 && code <= 3) Message::show(msg(REFUSED[code]));
            return;
        }
        const int share = HerbalGardenData::getStealNum(*before);
        Message::show(StringUtil::compose(LanguageConfig::markup(STEAL_GAIN_MSG), share,
                                          LanguageConfig::markup(HERBS_MSG)));
        // Moves the herb counter at once by the same share the message names; the friend is then
        // refetched to renew the list and plot.
        if (drugsRoll) drugsRoll->addAtOnce(share);
        refetchFriend(before->uid);
    });
}

void GardenFrame::help() {
    if (!friendHerbalGardenVO) return;
    const int uid = friendHerbalGardenVO->uid;
    auto done = BusyReply::begin(0);
    HerbalGardenData::helpFarm(uid, [uid, done](const rt::Value& reply) {
        if (!done()) return;
        // The reply is an array of the result code and the intimacy gained. An empty reply becomes
        // -1, which matches no branch and shows nothing; a missing second entry counts as 0.
        const int code = reply.size() > 0 ? reply[0].toInt() : -1;
        if (code == 0) {
            refetchFriend(uid);
            const int intimacy = reply.size() > 1 ? reply[1].toInt() : 0;
            Message::show(msg(HELPED_MSG));
            Message::show(StringUtil::compose(LanguageConfig::markup(INTIMACY_MSG), "+", intimacy));
        } else if (code == 1) {
            Message::show(msg(772));
        } else if (code == 2) {
            Message::show(msg(773));
        }
    });
}

// The harvest is read when the reply comes: the server answers before the
// push that empties the plot.
void GardenFrame::reap() {
    auto done = BusyReply::begin(0);
    HerbalGardenData::pickFarm([done] {
        if (!done()) return;
        EventManager::dispatchEvent(DRUGS_ROLL, HerbalGardenData::getPlanOnOutput());
    });
}

void GardenFrame::clickFarmerUpBtn() {
    // Runs the same question, balance test and deduction as the panel's own button. No step is
    // needed before sending, hence the null, and the event goes out only when the reply arrives.
    FarmerTips::promote(isNotPromptUp, rmbRoll_, nullptr,
                        [] { EventManager::dispatchEvent(FarmerTips::REMOVE_FARMER_UP_MC, true); });
}
