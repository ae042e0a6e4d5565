/*
 * Draws one host partner's aid seats, bonuses and candidates, and turns taps into requests to add
 * or remove an aider. redraw reads everything from host_ and passes it to the list, the seats and
 * the bonus lines, which keep no copy of their own. A picked candidate comes in through onAddRole,
 * passes the count, the gate and perhaps a question, and leaves through sendAid. Neither request
 * changes the seats here, so the screen follows only with the next redraw. Taps on the popup
 * itself go through onClick, which closes it or opens a tip over a seat.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateRelationTableVO.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/PartnerTips.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidList.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 64;
// Paired by index with PROPERTY_NAMES: property 8 is captioned by message 278, property 11 by 280.
// drawBonuses walks both with a fixed bound of five, so a new property needs an entry in each
// array and a higher bound. The ids also form the names of the text fields, such as "txt11".
constexpr int PROPERTIES[] = {8, 11, 12, 13, 14};
constexpr int PROPERTY_NAMES[] = {278, 280, 281, 282, 283};

// Name of the partner that vo is aiding now, for the question in onAddRole. It is empty when that
// partner is not in the roster or has no table row.
std::string aidedName(const PartnerVO& vo) {
    const auto aided = PartnerData::getPartner(vo.aidServerId);
    const auto* row = aided ? MateRecruitTable::getTableVO(aided->tableId) : nullptr;
    return row ? row->name : "";
}

}  // namespace

// The base gets the same event name that AidList::pick dispatches; a different one would cut the
// list off from onAddRole. Without the skin the constructor stops early and leaves the list, the
// icons and the touch handler null.
AidFrame::AidFrame(const std::shared_ptr<rt::Sprite>& backdrop)
    : CandidatePopup(backdrop, AidList::ADD_AID_ROLE) {
    tips_ = std::make_shared<PartnerTips>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    list_ = std::make_shared<AidList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    candidates_ = list_;
    smallIcon_ = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    smallIcon_->setX(PORTRAIT_BOX / 2 + 4);
    smallIcon_->setY(PORTRAIT_BOX / 2 + 4);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("smallAvatarMc"))
        holder->addChild(smallIcon_);
    // Seat 0 is the host's own and seats 1 to 5 are the aiders', hence the inclusive bound and
    // arrays of SEATS + 1. A seat the skin lacks keeps null icons, and drawSeats skips it by the
    // same test.
    for (int k = 0; k <= SEATS; ++k) {
        auto part = seat(k);
        if (!part) continue;
        part->setMouseChildren(false);
        avatars_[k] = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
        avatars_[k]->setX(PORTRAIT_BOX / 2);
        avatars_[k]->setY(PORTRAIT_BOX / 2);
        if (auto holder = part->getChild<rt::DisplayObjectContainer>("avatarIcon"))
            holder->addChild(avatars_[k]);
        skillIcons_[k] = std::make_shared<BaseIcon>(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon()));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AidFrame::onClick));
}

AidFrame::~AidFrame() {
    // The click listener is bound to this popup, so touch handling ends before the members are
    // destroyed.
    if (touch_) touch_->stop();
}

// Looks up "skillMc0" to "skillMc5" by name at each call. The result is null without a skin or a
// matching child, so callers test it before use.
std::shared_ptr<rt::DisplayObjectContainer> AidFrame::seat(int k) const {
    return skin_ ? skin_->getChild<rt::DisplayObjectContainer>(std::string(SKILL_NAME) + std::to_string(k))
                 : nullptr;
}

// Runs the whole drawing from the host's present record and does nothing while no host is set. A
// host without a table row shows weapon frame 1.
void AidFrame::redraw(const rt::Value&) {
    if (!host_) return;
    list_->update(host_);
    const auto* row = MateRecruitTable::getTableVO(host_->tableId);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(PartnerLook::levelAndName(host_->fightPlayerVO->lv(), row));
    if (auto weapon = skin_->getChild<rt::MovieClip>("weaponStyleMc"))
        weapon->gotoAndStop(row ? row->skill : 1);
    if (row) {
        smallIcon_->update(row->icon, {}, true);
        if (avatars_[0]) avatars_[0]->update(row->icon, {}, true);
    }
    drawSeats();
    drawBonuses();
}

// Seat k takes its aider from aidArr[k - 1] but its skill from skillList[k], because the host's
// own skill sits at index 0. Seat 3, for example, reads aidArr[2] and skillList[3]. aidArr may be
// shorter than five, and a missing entry counts as an empty seat, just like server id 0. skillList
// needs an entry for each visible seat, where null means no skill.
void AidFrame::drawSeats() {
    for (int k = 0; k <= SEATS; ++k) {
        auto part = seat(k);
        if (!part) continue;
        if (k > 0) {
            const size_t at = static_cast<size_t>(k - 1);
            const int aider = at < host_->aidArr.size() ? host_->aidArr[at].serverId : 0;
            part->setVisible(aider != 0);
            if (aider == 0) continue;
            // An aider the roster never received shows an empty portrait.
            const auto vo = PartnerData::getPartner(aider);
            const auto* row = vo ? MateRecruitTable::getTableVO(vo->tableId) : nullptr;
            avatars_[k]->update(row ? row->icon : 0, {}, true);
        }
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part);
        const auto& skill = host_->fightPlayerVO->skillList[static_cast<size_t>(k)];
        const auto* skillRow = skill ? SkillTable::getStyleMainTableVO(skill->tableId).get() : nullptr;
        // Frame 2 is for a seat with a skill and frame 1 for one without. The frame is set before
        // the children are looked up, because the dice clip goes by a different name in each case.
        // Clip frames count from 1, so seat 0 shows dice frame 1 and seat 5 frame 6.
        if (clip) clip->gotoAndStop(skillRow ? 2 : 1);
        if (!skillRow) {
            if (auto dice = part->getChild<rt::MovieClip>("diceIconMc")) dice->gotoAndStop(k + 1);
            continue;
        }
        if (auto dice = part->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(k + 1);
        if (auto name = part->getChild<rt::TextField>("nameTxt"))
            name->setHtmlText(UiConfig::qualityText(skillRow->name, skillRow->quality));
        if (auto lv = part->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(skill->lv);
        if (auto holder = part->getChild<rt::DisplayObjectContainer>("iconMc"); holder && skillIcons_[k]) {
            skillIcons_[k]->setIcon(skillRow->quality, skillRow->icon);
            if (skillIcons_[k]->skin) holder->addChild(skillIcons_[k]->skin);
        }
    }
}

// Adds up two sources for each occupied seat: plain attributes, keyed by property id, and
// relations, whose table row only names the property while the value comes from the seat. An aider
// with 100 on property 8 and a relation worth 20 whose row has attrId 8 gives 120.
std::map<int, int> AidFrame::bonuses(const PartnerVO& host) {
    std::map<int, int> sums;
    // Seeding the five ids with zero makes them the filter for the sums below, since other
    // properties fail the count test. It also lets drawBonuses use at() without a missing key when
    // nobody aids.
    for (int id : PROPERTIES) sums[id] = 0;
    for (const auto& seat : host.aidArr) {
        if (seat.serverId == 0) continue;
        for (const auto& [id, value] : seat.attrs)
            if (sums.count(id)) sums[id] += value;
        for (const auto& [relation, value] : seat.relations) {
            const auto* row = MateRelationTable::getTableVO(std::to_string(relation));
            if (row && sums.count(row->attrId)) sums[row->attrId] += value;
        }
    }
    return sums;
}

void AidFrame::drawBonuses() {
    auto list = skin_->getChild<rt::DisplayObjectContainer>("attrList");
    if (!list) return;
    const auto sums = bonuses(*host_);
    for (size_t i = 0; i < 5; ++i) {
        auto txt = list->getChild<rt::TextField>("txt" + std::to_string(PROPERTIES[i]));
        if (!txt) continue;
        const int sum = sums.at(PROPERTIES[i]);
        // A zero sum is still written, as " +0" in white; other sums are green.
        txt->setHtmlText(
            StringUtil::setColor(LanguageConfig::getMsg(PROPERTY_NAMES[i]) + " +" + std::to_string(sum),
                                 sum == 0 ? "#FFFFFF" : "#1EFF2E"));
    }
}

// n counts the aiders including the one being added. Values above 5 also give 0, meaning no gate,
// so the caller has to refuse a full host first.
int AidFrame::gateOf(int n) {
    switch (n) {
        case 2:
            return FunOpenConfig::AID2;
        case 3:
            return FunOpenConfig::AID3;
        case 4:
            return FunOpenConfig::AID4;
        case 5:
            return FunOpenConfig::AID5;
        default:
            return 0;
    }
}

void AidFrame::onAddRole(const rt::Value& payload) {
    auto vo = payload.native<PartnerVO>();
    if (!vo || !host_) return;
    int aiders = 0;
    // Entries with server id 0 are empty seats, so the size of aidArr is not the number of aiders.
    for (const auto& seat : host_->aidArr) aiders += seat.serverId != 0;
    if (aiders >= SEATS) {
        Message::show(LanguageConfig::getMsg(MSG_FULL));
        return;
    }
    // The gate follows the number of aiders, not the seat that will be filled. With seats 1 and 3
    // taken the newcomer goes to seat 2, yet the gate asked is AID3 because it is the third aider.
    if (const int gate = gateOf(aiders + 1); gate != 0 && !PartnerFunGate::pass(gate)) return;
    // Aiding another partner is tested before being ready, so a candidate to whom both apply
    // brings up just the first question. The answer comes later, so the callback keeps vo alive,
    // and the popup has to outlive the question.
    if (vo->aidServerId != 0) {
        NormalWarn::show(
            StringUtil::compose(LanguageConfig::markup(856), aidedName(*vo), LanguageConfig::markup(857)),
            [this, vo](bool ok, std::optional<bool>) {
                if (ok) sendAid(vo);
            });
    } else if (PartnerData::isReadyBattle(vo)) {
        NormalWarn::show(LanguageConfig::getMsg(858), [this, vo](bool ok, std::optional<bool>) {
            if (ok) sendAid(vo);
        });
    } else {
        sendAid(vo);
    }
}

// Takes the lowest free seat, whether it is an emptied entry or lies past the end of aidArr.
// Server ids 7, 0, 9 give seat 2, and a single entry 7 gives seat 2 as well. The host is tested
// again because a question may have been open in between.
void AidFrame::sendAid(const std::shared_ptr<PartnerVO>& vo) {
    if (!host_) return;
    int seatNo = 1;
    for (int k = 1; k <= SEATS; ++k) {
        const size_t at = static_cast<size_t>(k - 1);
        if (at >= host_->aidArr.size() || host_->aidArr[at].serverId == 0) {
            seatNo = k;
            break;
        }
    }
    auto done = BusyReply::begin(0);
    // The reply only ends the busy state. It captures nothing of the popup, so it may arrive after
    // the popup is closed.
    PartnerData::aid(vo, host_->serverId, seatNo, [done] { done(); });
}

// The payload is the aider, not the host; the cancel request needs nothing else.
void AidFrame::onRemove(const rt::Value& payload) {
    auto vo = payload.native<PartnerVO>();
    if (!vo) return;
    auto done = BusyReply::begin(0);
    PartnerData::cancelAid(vo, [done] { done(); });
}

void AidFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    // The touched object may lie deep inside a button or seat, so the walk climbs until a known
    // name is found. Reaching the skin or running out of parents means the tap hit nothing of
    // interest.
    for (; at && at != skin_.get(); at = at->parent())
        if (at->name() == "closeBtn" || at->name().rfind(SKILL_NAME, 0) == 0) break;
    if (!at || at == skin_.get()) return;
    const std::string name = at->name();
    if (name == "closeBtn") {
        hide();
        return;
    }
    // The last character is the seat number, so "skillMc3" gives 3. This holds only while seat
    // numbers have a single digit.
    const int k = name.back() - '0';
    if (k == 0) {
        showTips(seat(0), host_, PartnerTips::AID_SELF);
        return;
    }
    const size_t index = static_cast<size_t>(k - 1);
    if (k < 1 || k > SEATS || index >= host_->aidArr.size()) return;
    // An aider that the roster does not hold gets no tip.
    if (auto aider = PartnerData::getPartner(host_->aidArr[index].serverId))
        showTips(seat(k), aider, PartnerTips::AID);
}

void AidFrame::showTips(const std::shared_ptr<rt::DisplayObjectContainer>& part,
                        const std::shared_ptr<PartnerVO>& vo, int mode) {
    if (!part || !vo) return;
    // One highlight is made on first use and shared by the seats; adding it to a new seat takes it
    // away from the former one.
    if (!selected_) selected_ = PublicAsset::iconSelected();
    if (selected_) {
        part->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
    }
    const rt::Point at = part->localToGlobal({0, 0});
    // localToGlobal gives stage coordinates, while the tip is placed in the scaled layer's own
    // units. A seat at stage x 300 under scale 1.5 becomes 200, and the portrait width of 64 moves
    // the tip to 264, beside the seat.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &AidFrame::onTipsHide));
    tips_->show(vo, static_cast<int>(at.x / scale) + PORTRAIT_BOX, static_cast<int>(at.y / scale), mode);
}

// The listener is added for each tip shown and removes itself here, so later tips of other panels
// do not reach this popup. The highlight is stopped as well as detached.
void AidFrame::onTipsHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &AidFrame::onTipsHide));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
