/*
 * Fills the equipment page from LookData and answers taps on the worn pieces. The constructor
 * gathers the parts of the skin once; show() attaches the page, starts its touch handling and
 * calls draw(), which rewrites everything for the current role. A tap passes from onClick to
 * showTips, which places the highlight through addSelect and opens the tips beside it. onTipsHide
 * later takes the highlight away, with listening_ recording whether that listener is registered.
 */
#include "game/view/ui/popup/look/LookEquFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/look/LookData.h"
#include "game/data/player/AttrTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

LookEquFrame::LookEquFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                           std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    // Without a part the members below stay null, touch_ included; show() and hide() test part_
    // before they use them.
    if (!part_) return;
    // Texts and ornaments take no taps, so they cannot become the click target in place of a slot.
    for (std::string_view name : {"nameTxt", "leagueNameTxt", "realmTxt", "strenTxt", "gangTxt", "teamTxt"})
        if (auto text = part_->getChild<rt::TextField>(name)) text->setMouseEnabled(false);
    for (std::string_view name : {"expBar", "campMc", "vipMc", "roleMc"})
        if (auto child = part_->getChild<rt::DisplayObjectContainer>(name)) {
            child->setMouseEnabled(false);
            child->setMouseChildren(false);
        }
    expBar_.setup(part_->getChildByName("expBar"));
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = part_->getChild<rt::DisplayObjectContainer>("equTile_" + std::to_string(i));
        // Makes the slot itself the click target instead of the picture inside it; onClick reads
        // the slot number from the target's name.
        if (slot) slot->setMouseChildren(false);
        // Made even when the slot is missing, so draw() can use each entry of icons_ unchecked and
        // has to test only its skin.
        icons_[i] = std::make_shared<BaseIcon>(slot);
    }
    // Kept as a member because draw() takes the clip off the page for a role without VIP, and a
    // later lookup by name would not find it there.
    vipMc_ = part_->getChildByName("vipMc");
    if (auto holder = part_->getChild<rt::DisplayObjectContainer>("roleMc"))
        figure_ = std::make_shared<PositiveRole>(holder);
    selected_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    // The highlight lies over a piece and would otherwise catch the next tap meant for it.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(part_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LookEquFrame::onClick));
}

LookEquFrame::~LookEquFrame() {
    if (touch_) touch_->stop();
    // The listener is registered only while a highlight is up, and it points at this object, so it
    // must not outlive it.
    if (listening_)
        EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                          rt::listener(this, &LookEquFrame::onTipsHide));
}

void LookEquFrame::show() {
    auto parent = parent_.lock();
    if (!part_ || !parent) return;
    parent->addChild(part_);
    touch_->start();
    draw();
}

// May be called on a page that was never shown: the parent check makes the removal a no-op then.
void LookEquFrame::hide() {
    if (!part_) return;
    touch_->stop();
    if (part_->parent()) part_->parent()->removeChild(part_.get());
    if (figure_) figure_->hide();
}

void LookEquFrame::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(part_, name, text, html);
}

void LookEquFrame::draw() {
    const auto& role = LookData::fightRoleVO;
    if (!role) return;
    const BaseRoleVO& base = *role->baseRoleVO;
    setText("nameTxt", "Lv." + std::to_string(base.lv) + " " + base.name);
    // This field is read as HTML, so the guild name is escaped; a "<" in it would otherwise start
    // a tag. The role name above goes in as plain text and needs no escaping.
    setText("leagueNameTxt",
            base.guildName.empty()
                ? ""
                : StringUtil::setColor("＜" + StringUtil::escapeHtml(base.guildName) + "＞", "#66B3FF"),
            true);
    setText("realmTxt", std::to_string(base.practice));
    setText("strenTxt", std::to_string(base.strength));
    setText("gangTxt", DataIdTo::gangIdToString(base.gangId).value_or(""));
    setText("teamTxt", base.teamerName.empty() ? LanguageConfig::getMsg(MSG_NO_TEAMMATE) : base.teamerName);
    // The camp number is used directly as the frame number, and so is the VIP level below.
    if (auto camp = part_->getChild<rt::MovieClip>("campMc")) camp->gotoAndStop(base.camp);
    if (vipMc_) {
        // Level 0 has no mark, so the clip leaves the page; another level puts it back, which
        // matters when the role looked at before had none.
        if (base.vip == 0) {
            if (vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
        } else {
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(base.vip);
            part_->addChild(vipMc_);
        }
    }
    // A level without its row shows an empty bar rather than a false need.
    auto row = AttrTable::data.find(base.lv);
    if (row != AttrTable::data.end() && row->second) {
        expBar_.setValue(base.exp, row->second->exp);
    } else {
        expBar_.setValue(0, 1, {}, false);
    }
    for (int i = 0; i < SLOTS; ++i) {
        const auto& piece = LookData::equList[static_cast<size_t>(i)];
        auto& icon = icons_[static_cast<size_t>(i)];
        // Hidden first and shown again only once an icon is set, so an empty slot or a piece
        // without a table row does not keep the previous role's picture.
        if (icon->skin) icon->skin->setVisible(false);
        if (!piece) continue;
        auto equ = EquTable::data.find(piece->tableId);
        if (equ == EquTable::data.end() || !equ->second) continue;
        icon->setIcon(piece->quality, equ->second->icon);
        if (icon->skin) icon->skin->setVisible(true);
    }
    if (figure_) figure_->setup(base.styleId, base.weaponStyle);
}

void LookEquFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    const size_t at = name.find("equTile_");
    if (at == std::string::npos) return;
    // The prefix is 8 characters long: "equTile_3" leaves "3".
    const std::string digits = name.substr(at + 8);
    // Exactly one digit from 0 to 7 passes. "equTile_12" leaves two characters and is refused, as
    // is "equTile_8" by the upper bound.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] >= '0' + SLOTS) return;
    showTips(digits[0] - '0');
}

void LookEquFrame::showTips(int index) {
    if (index < 0 || index >= SLOTS) return;
    const auto& piece = LookData::equList[static_cast<size_t>(index)];
    // An empty slot has no tips, and the highlight stays where it was.
    if (!piece) return;
    // Must come before the position is read, since the tips are placed at the highlight's own
    // corner.
    addSelect(index);
    if (!selected_) return;
    const rt::Point at = selected_->localToGlobal({0, 0});
    const double sx = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    const double sy = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleY() : 1;
    // Global pixels are divided by the layer's scale: 300 at 1.5 becomes 200. A zero scale is
    // replaced by 1.
    ItemTips::getInstance()->show(piece, static_cast<int>(at.x / (sx ? sx : 1)),
                                  static_cast<int>(at.y / (sy ? sy : 1)), ItemTips::OTHER);
}

// Does not check the index, so callers must pass 0 to 7, as showTips does.
void LookEquFrame::addSelect(int index) {
    const auto& icon = icons_[static_cast<size_t>(index)];
    if (!selected_ || !icon->skin) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
    // Copied without conversion, so the icon's skin and the highlight have to share the page's
    // coordinate space.
    selected_->setX(icon->skin->x());
    selected_->setY(icon->skin->y());
    part_->addChild(selected_);
    // Moving the highlight from piece to piece while the tips are up keeps to one registration.
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &LookEquFrame::onTipsHide));
    }
}

void LookEquFrame::onTipsHide(const rt::Value&) {
    // Cleared along with the listener, so the next addSelect registers it again.
    listening_ = false;
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &LookEquFrame::onTipsHide));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
