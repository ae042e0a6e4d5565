/*
 * Draws one building row and carries out its open or upgrade order. update() takes a type and
 * level pair, lookOf() chooses the text and button, and nextPrice() decides whether that button
 * can be shown at all. A tap comes in through updateBuilding(), which tests level and wealth again
 * before asking the server. On success a shared effect clip plays over the row and is removed by a
 * frame listener when it reaches its end.
 */
#include "game/view/league/house/LeagueHouseOverviewTile.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueBuildingTable.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Without a guild record the level and the wealth count as 0, so callers need no null test of
// their own.
int guildLv() {
    return LeagueData::selfLeagueVO ? LeagueData::selfLeagueVO->leagueLv : 0;
}

int guildWealth() {
    return LeagueData::selfLeagueVO ? LeagueData::selfLeagueVO->leagueWealth : 0;
}

// A player without a member record has no power to order work.
bool mayOrderWork() {
    return LeagueData::selfMemberVO &&
           LeagueJobTable::checkPower(LeagueData::selfMemberVO->positionLv, LeagueJobTable::POWER_12);
}

// The entry of the guild's current level's open list for a type.
const LeagueTableVO::Triple* openEntry(const std::vector<LeagueTableVO::Triple>& open, int type) {
    // Index 0 of a triple is the building type; the result points into the given list and must not
    // outlive it.
    for (const auto& entry : open)
        if (entry[0] == type) return &entry;
    return nullptr;
}

std::string levelText(int lv) {
    return std::to_string(lv) + msg(LeagueHouseOverviewTile::LEVEL_MSG);
}

std::string opensText(int type) {
    return msg(LeagueHouseOverviewTile::LEAGUE_MSG) + std::to_string(LeagueTable::getBuildingOpenLv(type)) +
           msg(LeagueHouseOverviewTile::OPENS_MSG);
}

}  // namespace

// The effect may still be running when the tile goes, so the frame listener is removed here too;
// otherwise it would be left bound to a destroyed tile.
LeagueHouseOverviewTile::~LeagueHouseOverviewTile() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &LeagueHouseOverviewTile::onEffectFrame));
}

// Frames do not follow the order of the types: 22, 25, 23, 24 and 28 take frames 1 to 5, and 29 to
// 32 take 6 to 9.
int LeagueHouseOverviewTile::frameOf(int type) {
    switch (type) {
        case 22:
            return 1;
        case 25:
            return 2;
        case 23:
            return 3;
        case 24:
            return 4;
        case 28:
            return 5;
        case 29:
            return 6;
        case 30:
            return 7;
        case 31:
            return 8;
        case 32:
            return 9;
        // Workshop plots and any other type share the workshop's picture.
        default:
            return 5;
    }
}

// Types 29 to 32 rise by themselves at any guild level. For others the third value of the open
// entry decides, and a type not in the list counts as one that must be ordered.
bool LeagueHouseOverviewTile::checkAutoLevelUp(int type) {
    if (type >= 29 && type <= 32) return true;
    // The open list is built per call; keep it alive while its entry is read.
    const auto open = LeagueTable::getCurLvOpenAllBuilding(guildLv());
    const auto* entry = openEntry(open, type);
    return entry && (*entry)[2] == 1;
}

// This limit depends on the guild's current level, unlike the fixed TOP_LV that lookOf() tests, so
// a building below level 10 can be full for now.
bool LeagueHouseOverviewTile::checkFullLv(int type, int lv) {
    return lv >= LeagueTable::getBuildingMaxLevel(guildLv(), type);
}

// Prices are stored with the level they lead to: a building at level 3 reads the row of level 4. A
// missing type, level or record gives -1, which is kept apart from a price of 0.
int LeagueHouseOverviewTile::nextPrice(int type, int lv) {
    auto levels = LeagueBuildingTable::data.find(type);
    if (levels == LeagueBuildingTable::data.end()) return -1;
    auto next = levels->second.find(lv + 1);
    return next == levels->second.end() || !next->second ? -1 : next->second->price;
}

// With the power to order work and a type that does not rise by itself, level 10 gives the level
// with the full mark and no button, level 4 gives UP_FRAME, and level 0 gives OPEN_FRAME only if
// the guild's level lists the type.
LeagueHouseOverviewTile::Look LeagueHouseOverviewTile::lookOf(int type, int lv) {
    if (!mayOrderWork()) {
        if (lv >= TOP_LV) return {levelText(lv) + msg(FULL_MSG), 0};
        return {lv == 0 ? opensText(type) : levelText(lv), 0};
    }
    if (checkAutoLevelUp(type)) return {lv == 0 ? opensText(type) : levelText(lv), 0};
    if (lv >= TOP_LV) return {levelText(lv) + msg(FULL_MSG), 0};
    if (lv == 0) {
        // The temporary list ends with this statement, so only the result of the null test is
        // kept, not the pointer.
        const bool opens = openEntry(LeagueTable::getCurLvOpenAllBuilding(guildLv()), type) != nullptr;
        return {opensText(type), opens ? OPEN_FRAME : 0};
    }
    return {levelText(lv), UP_FRAME};
}

// If the skin is not a movie clip, clip_ stays null and update() leaves the tile unshown.
void LeagueHouseOverviewTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                                    const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
}

void LeagueHouseOverviewTile::update(const rt::Value& item) {
    if (!clip_ || !item.isArray() || item.size() < 2) return;
    type_ = item[0].toInt();
    lv_ = item[1].toInt();
    shown_ = true;
    clip_->setVisible(true);
    clip_->gotoAndStop(frameOf(type_));
    const Look look = lookOf(type_, lv_);
    if (auto lvTxt = clip_->getChild<rt::TextField>("lvTxt")) {
        lvTxt->setText(look.lvText);
        UiConfig::setTextFont(*lvTxt);
    }
    auto btnMc = clip_->getChild<rt::MovieClip>("btnMc");
    if (!btnMc) return;
    // A look without a button also becomes -1, so one test hides the button for both reasons; a
    // price of 0 still shows it.
    const int price = look.btnFrame ? nextPrice(type_, lv_) : -1;
    btnMc->setVisible(price >= 0);
    if (price < 0) return;
    btnMc->gotoAndStop(look.btnFrame);
    setConditionTxt(price);
    // Greying is a look only: the tap tests again and explains.
    if (auto open = btnMc->getChild<TouchBtn>("openBtn")) open->setDisable(price > guildWealth());
    // An upgrade is greyed at the guild level's limit as well as for lack of wealth.
    if (auto up = btnMc->getChild<TouchBtn>("upBtn"))
        up->setDisable(checkFullLv(type_, lv_) || price > guildWealth());
}

void LeagueHouseOverviewTile::setConditionTxt(int price) {
    auto btnMc = clip_->getChild<rt::MovieClip>("btnMc");
    auto condition = btnMc ? btnMc->getChild<rt::TextField>("conditionTxt") : nullptr;
    if (!condition) return;
    // Exactly enough wealth will do: with 500 in hand a price of 500 stays white and 501 turns
    // red.
    const char* colour = price > guildWealth() ? "#FF0000" : "#FFFFFF";
    condition->setHtmlText("<FONT COLOR='#FFFFFF'>" + msg(WEALTH_MSG) + "</FONT><FONT COLOR='" + colour +
                           "'>" + std::to_string(price) + "</FONT>");
    UiConfig::setTextFont(*condition);
}

// Dropping shown_ makes data() return null and updateBuilding() ignore taps until the next
// update().
void LeagueHouseOverviewTile::clear() {
    shown_ = false;
    type_ = lv_ = 0;
    if (clip_) clip_->setVisible(false);
}

rt::Value LeagueHouseOverviewTile::data() const {
    return shown_ ? rt::Value::array({type_, lv_}) : rt::Value::null();
}

void LeagueHouseOverviewTile::updateBuilding() {
    if (!shown_) return;
    // The limit is tested before the price, so a full building reports that even when wealth is
    // short too. A missing next row gives the same message as too little wealth.
    if (checkFullLv(type_, lv_)) return Message::show(msg(MAX_NOW_MSG));
    const int price = nextPrice(type_, lv_);
    if (price < 0 || price > guildWealth()) return Message::show(msg(POOR_MSG));
    auto done = BusyReply::begin(0);
    LeagueBuildingData::sendLeagueBuildingUp(type_,
                                             [this, done, alive = lifetimeToken()](const rt::Value& reply) {
                                                 if (!done()) return;
                                                 // The lifetime test must come before
                                                 // showLvUpEffect(), which uses members; lv_ is not
                                                 // changed by the reply.
                                                 if (reply[0].toInt() == 0 && !alive.expired())
                                                     showLvUpEffect();
                                             });
}

// The clip is made on first use and kept for later upgrades. The sound plays even if no clip could
// be made.
void LeagueHouseOverviewTile::showLvUpEffect() {
    if (!clip_) return;
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    SoundManager::play("sound/strengthen.mp3", 1, SoundManager::OTHER_CHANNEL, false, true);
    if (!effect_) return;
    // Lying on top of the row, the effect must not catch taps meant for the buttons beneath.
    effect_->setMouseEnabled(false);
    effect_->setX(clip_->width() / 2);
    effect_->setY(clip_->height() / 2);
    clip_->addChild(effect_);
    effect_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &LeagueHouseOverviewTile::onEffectFrame));
}

// Runs on each frame until the clip reaches its last one, then drops its own listener, stops the
// clip so it does not loop, and takes it off the row. effect_ itself stays for the next upgrade.
void LeagueHouseOverviewTile::onEffectFrame(const rt::Value&) {
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &LeagueHouseOverviewTile::onEffectFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
}
