/*
 * Runs two pages on one skin, the pray page when iType is 1 and the incense page otherwise. init
 * must come first, and iType must be set before show, which picks the page, its listeners, offers
 * and log from it. After that events drive the frame: data changes rewrite the values, log changes
 * go to updateLog, and a result reaches onMade, which plays the effect at the point last sent with
 * PRAY_EFFECT.
 */
#include "game/view/league/pray/PrayFrame.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/league/LeagueMemberTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/pray/PrayFrameTile.h"
#include "game/view/league/pray/PrayItem.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

void write(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name,
           const std::string& text) {
    // A missing container is accepted, so callers can pass a page or child that the skin lacks.
    if (!in) return;
    if (auto field = in->getChild<rt::TextField>(name)) {
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

std::shared_ptr<rt::DisplayObjectContainer> page(std::string_view cls) {
    auto made = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(cls);
    if (made) {
        // The page is added above the other children of the skin, so it must not take touches
        // meant for the offers and the log beneath it.
        made->setMouseEnabled(false);
        made->setMouseChildren(false);
    }
    return made;
}

}  // namespace

// Quality does not run on with the grade: 0 gives 2, 1 gives 3, and any other grade gives 5.
int PrayFrame::gradeQuality(int grade) {
    switch (grade) {
        case 0:
            return 2;
        case 1:
            return 3;
        default:
            return 5;
    }
}

PrayFrame::PrayFrame() = default;

PrayFrame::~PrayFrame() {
    listen(false);
    // playEffect adds this listener outside listen, so it is withdrawn separately in case the
    // effect is still running.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PrayFrame::onEnterFrame));
    if (touch_) touch_->stop();
}

void PrayFrame::init(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    skin_ = std::move(skin);
    if (!skin_) return;
    praySkin_ = page(PRAY_CLASS);
    sunvelSkin_ = page(SUNVEL_CLASS);
    // Without this child list_ and touch_ stay null; the page still works, but shows no log.
    if (auto logMc = skin_->getChild<rt::DisplayObjectContainer>("outPutMc")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->inertiaMax = 50;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(logMc, TouchList::tileClass<PrayFrameTile>());
        touch_ = std::make_shared<Touch>(logMc);
        touch_->addEventListener(Touch::MOVE, rt::listener(this, &PrayFrame::onMove));
        touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PrayFrame::onMoveEnd));
    }
    for (int i = 0; i < 3; ++i)
        items_[i] = std::make_shared<PrayItem>(
            skin_->getChild<rt::DisplayObjectContainer>("sxMc_" + std::to_string(i)), i);
}

// Which events a page listens to: the pray page follows the member list,
// the incense page the guild record; each its own log and result.
void PrayFrame::listen(bool on) {
    // Switching off withdraws both sets without looking at iType, which may have changed since the
    // page was shown; switching on adds one set.
    if (!on || iType == 1) {
        EventManager::listen(LeagueData::LEAGUE_MEMBER_UPDATE, rt::listener(this, &PrayFrame::writeValues),
                             on);
        EventManager::listen(PrayData::PRAY_LOG_UPDATE, rt::listener(this, &PrayFrame::onLog), on);
        EventManager::listen(PrayData::PRAY_MAKE, rt::listener(this, &PrayFrame::onMade), on);
    }
    if (!on || iType != 1) {
        EventManager::listen(LeagueData::LEAGUE_UPDATE, rt::listener(this, &PrayFrame::writeValues), on);
        EventManager::listen(PrayData::SHANGXIANG_LOG_UPDATE, rt::listener(this, &PrayFrame::onLog), on);
        EventManager::listen(PrayData::SHANGXIANG_MAKE, rt::listener(this, &PrayFrame::onMade), on);
    }
    EventManager::listen(PRAY_EFFECT, rt::listener(this, &PrayFrame::onEffectAt), on);
}

void PrayFrame::show() {
    if (!skin_) return;
    // A page shown over another leaves the other's listeners: all go on hide.
    const bool pray = iType == 1;
    // These are references to the members, chosen by iType, so the same lines serve a change in
    // either direction.
    auto& off = pray ? sunvelSkin_ : praySkin_;
    auto& on = pray ? praySkin_ : sunvelSkin_;
    if (off && off->parent()) off->parent()->removeChild(off.get());
    if (on) skin_->addChild(on);
    listen(true);
    showing_ = true;
    onLog();
    const auto& offers = PrayData::offersOf(iType);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[i]->iType = iType;
        items_[i]->show();
        // A slot with no offer is given null: with two offers the third item gets none.
        items_[i]->update(i < offers.size() ? offers[i] : nullptr);
    }
    writeValues();
    if (touch_) touch_->start();
}

void PrayFrame::hide() {
    showing_ = false;
    // Both pages are checked, since iType may no longer name the one on screen.
    for (auto* skin : {&praySkin_, &sunvelSkin_})
        if (*skin && (*skin)->parent()) (*skin)->parent()->removeChild(skin->get());
    listen(false);
    if (list_) list_->update(rt::Value::null());
    // With the length back at 0, the next show opens the log at its end and not at an old place.
    logLength_ = 0;
    for (const auto& item : items_)
        if (item) item->hide();
    if (touch_) touch_->stop();
}

void PrayFrame::writeValues(const rt::Value&) {
    if (iType != 1) {
        const int wealth = LeagueData::selfLeagueVO ? LeagueData::selfLeagueVO->leagueWealth : 0;
        write(
            sunvelSkin_, "shangxiangTxt",
            LanguageConfig::getMsg(LEAGUE_MSG) + LanguageConfig::getMsg(WEALTH_MSG) + std::to_string(wealth));
        return;
    }
    std::shared_ptr<LeagueMemberVO> self;
    for (const auto& member : LeagueData::memberList)
        if (member && member->uid() == PlayerData::uid()) self = member;
    // Until the member list holds the player, and the table a row for the level, the texts keep
    // what they had.
    if (!self) return;
    auto row = LeagueMemberTable::getByLvlData(self->memberLv);
    if (!row || !praySkin_) return;
    auto praySp = praySkin_->getChild<rt::DisplayObjectContainer>("praySp");
    write(praySp, "lvTxt", std::to_string(self->memberLv));
    write(praySp, "expTxt", std::to_string(self->memberContribute) + "/" + std::to_string(row->point));
    write(praySkin_, "prayTxt",
          LanguageConfig::getMsg(CONTRIBUTION_MSG) + std::to_string(self->currentContribute));
    if (auto bar = praySp ? praySp->getChildByName("bar") : nullptr) {
        // A row with 0 points gives an empty bar instead of a division by zero. 30 of 120 scales
        // it to 0.25; 150 of 120 is cut to 1, though the text still reads 150/120.
        const double rate = row->point > 0 ? double(self->memberContribute) / row->point : 0;
        bar->setScaleX(std::clamp(rate, 0.0, 1.0));
    }
}

void PrayFrame::onLog(const rt::Value&) {
    updateLog(iType == 1 ? PrayData::basicPrayData : PrayData::basicShangxiangData, iType);
}

// The view opens at the end of the log and follows it while it is there; a
// reader who scrolled back keeps the place.
void PrayFrame::updateLog(const PrayData::Log& log, int kind) {
    if (!list_) return;
    // The tiles are told the kind before the list update, so it is in place when they are given
    // their rows.
    for (const auto& tile : list_->tileList)
        if (auto row = std::dynamic_pointer_cast<PrayFrameTile>(tile)) row->iType = kind;
    const int rows = static_cast<int>(list_->tileList.size());
    const int length = static_cast<int>(log.size());
    rt::Value data = rt::Value::array();
    for (int i = 0; i < length; ++i) data.push(i);
    // Tests against the old length, because the pointer still belongs to the old rows. With 6
    // tiles and 20 entries the end is 15; if the pointer is there and the log grows to 22, it
    // moves to 17, while a reader at 10 is not moved. A log shorter than the tiles has its end at
    // 0.
    const bool atEnd = list_->pointer == std::max(0, logLength_ - rows + 1);
    if (logLength_ > 0 && !atEnd)
        list_->update(data);
    else
        list_->update(data, std::max(0, length - rows + 1));
    logLength_ = length;
}

void PrayFrame::onMade(const rt::Value& reply) {
    // Code 0 asks for the members again and plays the effect; 12, 15 and 16 just give their
    // message, and other codes pass silently.
    switch (reply[0].toInt()) {
        case 0:
            LeagueData::sendGetMember();
            toast(iType == 1 ? PRAYED_MSG : INCENSED_MSG);
            playEffect();
            break;
        case 12:
            toast(NO_RMB_MSG);
            break;
        case 15:
            toast(NO_RELATION_MSG);
            break;
        case 16:
            toast(NO_GUILD_MSG);
            break;
        default:
            break;
    }
}

void PrayFrame::onEffectAt(const rt::Value& at) {
    // The point is kept for later, since playEffect runs when the result arrives. It is used as a
    // position inside skin_.
    effectX_ = at[0].toNumber();
    effectY_ = at[1].toNumber();
}

void PrayFrame::playEffect() {
    // The clip is fetched once and reused; if what comes back is not a MovieClip, effect_ stays
    // null and neither picture nor sound is played.
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!effect_ || !skin_) return;
    effect_->setMouseEnabled(false);
    effect_->setX(effectX_);
    effect_->setY(effectY_);
    skin_->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PrayFrame::onEnterFrame));
}

void PrayFrame::onEnterFrame(const rt::Value&) {
    // Called on every frame until the clip reaches its last one. Then the listener goes, and the
    // clip is stopped and taken off the skin, ready for playEffect to add it again.
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PrayFrame::onEnterFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
}

void PrayFrame::onMove(const rt::Value&) {
    // Start minus current, so a drag up from 200 to 150 moves the list by 50.
    if (list_ && touch_) list_->move(touch_->startY - touch_->stageY);
}

void PrayFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
