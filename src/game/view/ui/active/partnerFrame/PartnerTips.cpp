/*
 * Builds the partner tips from top to bottom: show adds text rows, then the rows of its mode, then
 * the button for the pass-on and aid modes, and closes the panel with finishRows. The rows share
 * the running position rowY, so the order of calls is the order on screen. The picture arrives
 * later through an event named after its url. While shown, the panel listens for taps and for
 * TIPS_HIDE, which empties it so that the same object can be shown again.
 */
#include "game/view/ui/active/partnerFrame/PartnerTips.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/NumToString.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr int MSG_LIFE = 278, MSG_STRENGTH = 673, MSG_LAYER = 693, MSG_FATE_ADD = 935, MSG_ATTR_ADD = 936,
              MSG_SKILL_ADD = 937, MSG_CANNOT_USE = 938, MSG_ATTR = 939, MSG_QUALITY = 940;
constexpr int LIFE = 8;
// Serves as the filter, the order of the fate rows and the index of their sums in addAidRows.
constexpr std::array<int, 5> FATE_ATTRS = {8, 11, 12, 13, 14};
constexpr std::string_view WHITE = "#FFFFFF", RED = "#FF0000";

// One left-aligned row in the tips' HTML subset; text is already escaped.
std::string row(std::string_view text, std::string_view colour = WHITE, int size = 20) {
    return "<P ALIGN=\"LEFT\"><FONT COLOR=\"" + std::string(colour) + "\" SIZE=\"" + std::to_string(size) +
           "\" LETTERSPACING=\"2\">" + std::string(text) + "</FONT></P>";
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for int gives 0, which addModeRows treats as no attribute.
int toInt(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

}  // namespace

std::string PartnerTips::attrName(int id) {
    return id == LIFE ? LanguageConfig::getMsg(MSG_LIFE) : DataIdTo::toString(id);
}

PartnerTips::PartnerTips() {
    removeBtn_ = rt::ClassRegistry::instance().create(REMOVE_BTN_CLASS);
    // An empty sprite stands in when the skin class is missing, so the rest of the code can use
    // removeBtn_ without testing it.
    if (!removeBtn_) removeBtn_ = std::make_shared<rt::Sprite>();
    removeBtn_->setName("removeBtn");
    icon_ = std::make_shared<rt::Bitmap>();
    icon_->setName("iconMc");
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerTips::onClick));
}

// The listeners are bound to this object, so those that may still be registered must go with it:
// the hide event when destroyed while shown, the icon event when the picture has not come yet.
PartnerTips::~PartnerTips() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &PartnerTips::onHide));
    if (!iconUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(iconUrl_),
                                          rt::listener(this, &PartnerTips::onIcon));
}

// A null partner leaves the panel as it is. currVO_ and type_ are stored before any row is built,
// because addModeRows, addIcon and onClick read them. fightPlayerVO must be set; a kind missing
// from the catalogue falls back to the role's own name and quality.
void PartnerTips::show(const std::shared_ptr<PartnerVO>& currVO, int x, int y, int type) {
    if (!currVO) return;
    currVO_ = currVO;
    type_ = type;
    const auto& role = *currVO->fightPlayerVO;
    const MateRecruitTableVO* kind = MateRecruitTable::getTableVO(currVO->tableId);

    beginRows();
    const std::string name = StringUtil::escapeHtml(kind ? kind->name : role.name());
    addTxtRow(row(name, UiConfig::qualityHex(kind ? kind->quality : role.quality), 24));
    addTxtRow(row("Lv." + std::to_string(role.lv())));
    addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_STRENGTH), " ", role.strength())));
    addLineRow();
    if (type == AID) addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_SKILL_ADD), ":")));
    const auto& skill = role.skillList[0];
    // An empty skill slot is turned into the end iterator, so it takes the same path as a skill
    // missing from the table: no skill row.
    const auto skillRow = skill ? SkillTable::data.find(skill->tableId) : SkillTable::data.end();
    if (skillRow != SkillTable::data.end() && skillRow->second) {
        const SkillTableVO& s = *skillRow->second;
        addTxtRow(row(StringUtil::compose(s.name, "【", NumToString::oneSmall(skill->lv),
                                          LanguageConfig::markup(MSG_LAYER), "】"),
                      UiConfig::qualityHex(s.quality)));
        if (type == AID && s.skillClass != 0) {
            auto aided = PartnerData::getPartner(currVO->aidServerId);
            const MateRecruitTableVO* aidedKind =
                aided ? MateRecruitTable::getTableVO(aided->tableId) : nullptr;
            // In aid mode a skill with a non-zero skillClass gets a red line when the aider's kind
            // and the aided partner's kind differ in their skill value. aidedKind is set only when
            // aided is, so the name below needs no test of its own.
            if (kind && aidedKind && kind->skill != aidedKind->skill)
                addTxtRow(row(
                    StringUtil::compose(aided->fightPlayerVO->name(), LanguageConfig::markup(MSG_CANNOT_USE)),
                    RED));
        }
    }
    addModeRows();
    if (type == PASS_ON || type == AID) {
        rowY += ROW_DISTANCE;
        if (line2) {
            // The second line by name: the first one may not have been used.
            line2->setX(OUT_FRAME_DISTANCE_X);
            line2->setY(rowY);
            addChild(line2);
            rowY += static_cast<int>(line2->height()) + ROW_DISTANCE;
        }
    }
    // Worked out ahead of finishRows, because the button has to be centred and its height added to
    // rowY before the panel is closed. With w at 300 and a button 100 wide, it sits at x 100.
    const int w = std::clamp(rowW + 2 * OUT_FRAME_DISTANCE_X, int(MIN_WIDTH), int(MAX_WIDTH));
    if (type == PASS_ON || type == AID) {
        removeBtn_->setX((w - removeBtn_->width()) / 2);
        removeBtn_->setY(rowY);
        addChild(removeBtn_);
        rowY += static_cast<int>(removeBtn_->height());
    }
    finishRows();
    // Stretched only now that panelW is final, and only when the line is on this panel: in the
    // other modes it was not added.
    if (line2 && line2->parent() == this) line2->setWidth(panelW - 2 * OUT_FRAME_DISTANCE_X);
    // Comes after finishRows because onIcon places the picture from panelW.
    addIcon();

    // Kept whole on the stage: moved up and left when it would run over.
    setX(std::max(0, std::min(x, StageManager::width - panelW)));
    // The outer max wins for a panel taller than the stage: with a height of 600 and a panel of
    // 700, min gives -100 at most and the result is 0, so the top stays in view.
    setY(std::max(0, std::min(y, StageManager::height - panelH)));
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &PartnerTips::onHide));
    // shared_from_this needs the panel to be owned by a shared_ptr already, so show cannot be
    // called from a constructor.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

// Both pass-on modes get the same two rows, with an empty value where the kind or its attribute is
// missing. A type not tested here adds nothing.
void PartnerTips::addModeRows() {
    const MateRecruitTableVO* kind = MateRecruitTable::getTableVO(currVO_->tableId);
    if (type_ == PASS_ON || type_ == PASS_ON_SELF) {
        const int attr = kind && !kind->attr.empty() ? toInt(kind->attr.front()) : 0;
        addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_ATTR), ": ",
                                          attr ? attrName(attr) : std::string())));
        const auto quality = DataIdTo::qualityToString(kind ? kind->quality : 0);
        addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_QUALITY), ": ", quality.value_or(""))));
    } else if (type_ == AID) {
        addAidRows();
    }
}

// The bonuses are kept with the aided partner, not with the aider: the seat is the entry of
// aided's aidArr that carries this partner's serverId. It stays null when the partner aids nobody
// that can be found.
void PartnerTips::addAidRows() {
    const PartnerVO::AidSeat* seat = nullptr;
    if (auto aided = PartnerData::getPartner(currVO_->aidServerId)) {
        for (const auto& s : aided->aidArr)
            if (s.serverId == currVO_->serverId) seat = &s;
    }
    // The tendency row stands even for an empty list; each bonus on a line
    // of its own below it.
    addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_ATTR_ADD), ":")));
    if (!seat) return;
    for (const auto& [id, value] : seat->attrs)
        addTxtRow(row(StringUtil::compose(attrName(id), " +", value)));
    if (seat->relations.empty()) return;
    // Relations that raise the same attribute are merged into one row: values 5 and 7, both on
    // attribute 11, add up in sums[1] and read +12. Relations missing from the table, or on an
    // attribute outside FATE_ATTRS, are left out.
    std::array<long long, FATE_ATTRS.size()> sums{};
    for (const auto& [relationId, value] : seat->relations) {
        auto found = MateRelationTable::data.find(relationId);
        if (found == MateRelationTable::data.end() || !found->second) continue;
        auto at = std::find(FATE_ATTRS.begin(), FATE_ATTRS.end(), found->second->attrId);
        if (at != FATE_ATTRS.end()) sums[at - FATE_ATTRS.begin()] += value;
    }
    // Otherwise the fate heading would stand with no row below it.
    if (std::all_of(sums.begin(), sums.end(), [](long long s) { return s == 0; })) return;
    addTxtRow(row(StringUtil::compose(LanguageConfig::markup(MSG_FATE_ADD), ":")));
    for (size_t i = 0; i < FATE_ATTRS.size(); ++i)
        if (sums[i] != 0) addTxtRow(row(StringUtil::compose(attrName(FATE_ATTRS[i]), " +", sums[i])));
}

void PartnerTips::addIcon() {
    const MateRecruitTableVO* kind = MateRecruitTable::getTableVO(currVO_->tableId);
    // A picture still loading for the partner shown before would otherwise land on this one. The
    // old bitmap is cleared for the same reason, and stays cleared when the kind has no url.
    if (!iconUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(iconUrl_),
                                          rt::listener(this, &PartnerTips::onIcon));
    icon_->setBitmapData(nullptr);
    addChild(icon_);
    iconUrl_ = kind ? IconLoad::getPartnerUrl(kind->icon) : std::string();
    if (iconUrl_.empty()) return;
    // Registered before the load starts, so that an answer given during loadData is not missed.
    EventManager::addEventListener(IconLoad::eventOf(iconUrl_), rt::listener(this, &PartnerTips::onIcon));
    IconLoad::loadData(iconUrl_);
}

// Answers once per load. The bitmap is set before the position, since x depends on its width: a
// panel of 300, an inset of 10 and a picture 80 wide give x 210.
void PartnerTips::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(IconLoad::eventOf(iconUrl_), rt::listener(this, &PartnerTips::onIcon));
    icon_->setBitmapData(bitmap.native<rt::BitmapData>());
    icon_->setSmoothing(true);
    icon_->setX(panelW - ICON_INSET - icon_->width());
    icon_->setY(ICON_INSET);
}

void PartnerTips::onClick(const rt::Value& target) {
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    while (at && at != removeBtn_.get()) at = at->parent();
    // The tap may hit something inside the button, so the loop climbs the parents until it meets
    // the button or runs out. The parent test drops taps when the current mode has no button on
    // the panel.
    if (!at || removeBtn_->parent() != this) return;
    // The local copy keeps hold of the tapped partner even if a REMOVE listener changes currVO_.
    // Listeners run while the tips are still up; hiding follows.
    auto partner = currVO_;
    EventManager::dispatchEvent(REMOVE, rt::Value(partner));
    TipsManager::hide();
}

// Undoes what show started and takes off all children, button and picture included. A picture
// still loading keeps its listener until it arrives, addIcon runs again or the panel is destroyed.
void PartnerTips::onHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &PartnerTips::onHide));
    touch_->stop();
    removeChildren();
}
