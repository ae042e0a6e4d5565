/*
 * Fills a log row with one line of markup built from an entry and its author's name and camp.
 * update takes the entry at the item's place in the log that iType picks, so iType has to be set
 * first. An author found in LeagueData::memberList is written at once; otherwise a request by uid
 * goes out and onRole finishes the row. lookup_ names the event being waited for and is empty when
 * nothing is pending.
 */
#include "game/view/league/pray/PrayFrameTile.h"

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/PrayData.h"
#include "game/data/league/PrayDataVO.h"
#include "game/data/league/PrayLogVO.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/league/pray/PrayFrame.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

// An empty colour leaves the text without a colour tag. Nothing is escaped here, so callers escape
// first.
std::string coloured(const std::string& text, std::string_view colour) {
    return colour.empty() ? text : StringUtil::setColor(text, colour);
}

}  // namespace

// The listener is bound to this row, so a pending lookup has to be dropped before the row goes.
PrayFrameTile::~PrayFrameTile() {
    stopLookup();
}

void PrayFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box) return;
    box->setMouseChildren(false);
    txt_ = box->getChild<rt::TextField>("txt");
}

// The grade and the gain are those of the first offer of the kind that
// costs what the entry paid; an entry that matches none names no grade.
std::string PrayFrameTile::textOf(const PrayLogVO& vo, int kind, const std::string& name, int camp) {
    const auto& offers = PrayData::offersOf(kind);
    int grade = -1;
    std::shared_ptr<PrayDataVO> offer;
    // The place in the offers is the grade: with prices 10, 50 and 200, an entry that paid 50 gets
    // grade 1.
    for (size_t i = 0; i < offers.size(); ++i)
        if (offers[i] && offers[i]->gold == vo.rmb) {
            grade = static_cast<int>(i);
            offer = offers[i];
            break;
        }
    std::string text = StringUtil::escapeHtml(TimeUtils::getSub(double(vo.time) * 1000)) + "，" +
                       coloured(StringUtil::escapeHtml(name), ChatData::getCampColor(camp)) +
                       LanguageConfig::getMsg(kind == 1 ? PRAY_DID_MSG : INCENSE_DID_MSG);
    if (!offer) return text;
    const int quality = PrayFrame::gradeQuality(grade);
    return text + coloured(PrayLogVO::getTypeByTypeName(kind, grade), UiConfig::qualityHex(quality)) + "，" +
           LanguageConfig::getMsg(kind == 1 ? PRAY_GAIN_MSG : INCENSE_GAIN_MSG) + "+" +
           std::to_string(offer->value);
}

void PrayFrameTile::update(const rt::Value& item) {
    stopLookup();
    item_ = item;
    const auto& log = iType == 1 ? PrayData::basicPrayData : PrayData::basicShangxiangData;
    // An item that is no number becomes -1, fails the range check like an index past the end, and
    // leaves the row blank.
    const int at = item.isNumber() ? item.toInt() : -1;
    vo_ = at >= 0 && at < static_cast<int>(log.size()) ? log[at] : nullptr;
    if (skin) {
        skin->setVisible(true);
        if (parent && !skin->parent()) parent->addChild(skin);
    }
    if (!txt_) return;
    // A reused row would otherwise show its previous entry's text until the lookup is answered.
    txt_->setHtmlText("");
    if (!vo_) return;
    for (const auto& member : LeagueData::memberList)
        if (member && member->baseRoleVO && member->uid() == vo_->userId) {
            txt_->setHtmlText(textOf(*vo_, iType, member->baseRoleVO->name, member->baseRoleVO->camp));
            UiConfig::setTextFont(*txt_);
            return;
        }
    lookup_ = AttrPack::roleFromUidEvent(vo_->userId);
    // Listening starts before the request, so even an answer given during the call is heard.
    EventManager::addEventListener(lookup_, rt::listener(this, &PrayFrameTile::onRole));
    AttrPack::selectBaseRoleFromUid(vo_->userId);
}

void PrayFrameTile::onRole(const rt::Value& record) {
    stopLookup();
    auto role = BaseRoleVO::serverDataToVO(record);
    // The row may have no entry by now, or the record may be of another player; either leaves the
    // text as it is.
    if (!role || !vo_ || !txt_ || role->uid != vo_->userId) return;
    txt_->setHtmlText(textOf(*vo_, iType, role->name, role->camp));
    UiConfig::setTextFont(*txt_);
}

void PrayFrameTile::stopLookup() {
    if (lookup_.empty()) return;
    EventManager::removeEventListener(lookup_, rt::listener(this, &PrayFrameTile::onRole));
    lookup_.clear();
}

void PrayFrameTile::clear() {
    stopLookup();
    item_ = rt::Value::null();
    vo_.reset();
    if (skin) skin->setVisible(false);
}
