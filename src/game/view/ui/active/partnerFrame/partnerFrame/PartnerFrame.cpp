/*
 * Runs the sheet of one partner. show and the SHOW_ATTR event lead to showAttr, which sets currVO_
 * and tableVO_ and has update and drawLocks fill in the figure, level, experience, equipment slots
 * and button states. onClick finds the named control under a press and opens a popup or starts a
 * request. Replies and loaded figures can arrive after another partner was chosen, so the steps
 * that depend on the partner compare it with currVO_, or the style with styleId_. dropPartner
 * empties the sheet when it hides or its partner resigns.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"

#include <charconv>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"
#include "game/view/ui/active/partnerFrame/PartnerList.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/layerFrame/PartnerLayerFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/SkillFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/EquipTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.4;
constexpr double EXP_TWEEN_MS = 300;

// The button of the name anywhere in the sheet: the ready buttons sit in
// the ready clip.
std::shared_ptr<TouchBtn> buttonIn(const rt::DisplayObjectContainer& skin, std::string_view name) {
    // A direct child wins over a nested one; after that the search goes depth first, and the first
    // match in child order is returned.
    if (auto btn = skin.getChild<TouchBtn>(name)) return btn;
    for (int i = 0; i < skin.numChildren(); ++i) {
        auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin.getChildAt(i));
        if (!inner) continue;
        if (auto btn = buttonIn(*inner, name)) return btn;
    }
    return nullptr;
}

// A partner without a groove set wears no trait.
bool wearsTrait(const PartnerVO& vo) {
    return TraitData::checkIsEmptyTrait(vo.serverId) == -1;
}

}  // namespace

std::string PartnerFrame::roleUrl(int styleId) {
    // Style 512 gives the UI asset address, then ROLE_FOLDER, then "512.skn".
    return Config::ASSET_UI_URL + std::string(ROLE_FOLDER) + std::to_string(styleId) + ".skn";
}

PartnerFrame::PartnerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    // One backdrop serves all four popups, so align has to draw it only once.
    backdrop_ = std::make_shared<rt::Sprite>();
    lookFrame_ = std::make_shared<LookFrame>(backdrop_);
    skillFrame_ = std::make_shared<SkillFrame>(backdrop_);
    passOnFrame_ = std::make_shared<PassOnFrame>(backdrop_);
    aidFrame_ = std::make_shared<AidFrame>(backdrop_);
    equipTips_ = std::make_shared<EquipTips>();
    // The backdrop and the popups exist even without a skin, because align uses them unchecked.
    // touch_ stays null in that case, and show and hide return before they reach it.
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    roleMc_ = skin_->getChild<rt::DisplayObjectContainer>("roleMc");
    if (roleMc_) {
        if (auto ready = roleMc_->getChild<rt::DisplayObjectContainer>("readyMc"))
            ready->setMouseEnabled(false);
        // The holder has the same name as its parent: this is the roleMc inside roleMc.
        figureHolder_ = roleMc_->getChild<rt::DisplayObjectContainer>("roleMc");
        // Parts of the figure never become the target of a press; the holder takes it as a whole.
        if (figureHolder_) figureHolder_->setMouseChildren(false);
        positiveRole_ = std::make_shared<PositiveRole>(figureHolder_);
        if (auto exp = roleMc_->getChild<rt::DisplayObjectContainer>("expBar")) {
            expBar_ = std::make_shared<BaseProgressBar>();
            expBar_->setup(exp->getChildByName("bar"), EXP_TWEEN_MS);
        }
        for (int type = SLOT_FIRST; type <= SLOT_LAST; ++type) {
            auto slot = roleMc_->getChild<rt::DisplayObjectContainer>("equTile_" + std::to_string(type));
            if (!slot) continue;
            auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
            if (cell) cell->setName("equipIcon_" + std::to_string(type));
            // The array starts at SLOT_FIRST, so that type has index 0. A type with no slot in the
            // skin leaves its entry null, and drawSlots tests for that.
            slotIcons_[type - SLOT_FIRST] = std::make_shared<BaseIcon>(cell);
            // Types above SLOT_OPEN_LAST carry a lock. Its name starts with "tempLock_", by which
            // onClick knows it.
            if (type > SLOT_OPEN_LAST) {
                if (auto lock = PublicAsset::lockMc()) {
                    lock->setName("tempLock_" + std::to_string(type));
                    slot->addChild(lock);
                }
            }
        }
        // The sheet starts without its role part; showAttr puts it on stage with the first partner
        // and dropPartner takes it off again.
        skin_->removeChild(roleMc_.get());
    }
    if (auto highlight = PublicAsset::iconSelected()) {
        selected_ = highlight;
        // The highlight lies over a slot's icon and must not catch the presses meant for the slot.
        if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
            clickable->setMouseEnabled(false);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerFrame::onClick));
    align();
}

PartnerFrame::~PartnerFrame() {
    if (touch_) touch_->stop();
    // A figure may still be loading, and its listener is bound to this object, so it has to go
    // before the object does.
    if (!loadingFigure_.empty())
        EventManager::removeEventListener(UiLoader::eventOf(loadingFigure_),
                                          rt::listener(this, &PartnerFrame::onFigure));
}

void PartnerFrame::show(const std::shared_ptr<PartnerVO>& vo) {
    if (!skin_) return;
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &PartnerFrame::drawLocks));
    EventManager::addEventListener(PartnerList::SHOW_ATTR, rt::listener(this, &PartnerFrame::onShowAttr));
    EventManager::addEventListener(PartnerData::UPDATE_BY_PASS_ON, rt::listener(this, &PartnerFrame::update));
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    touch_->start();
    shown_ = true;
    drawLocks();
    // Without a partner the sheet opens bare and waits for a SHOW_ATTR event.
    if (vo) showAttr(vo);
}

void PartnerFrame::hide() {
    if (!skin_) return;
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &PartnerFrame::drawLocks));
    EventManager::removeEventListener(PartnerList::SHOW_ATTR, rt::listener(this, &PartnerFrame::onShowAttr));
    EventManager::removeEventListener(PartnerData::UPDATE_BY_PASS_ON,
                                      rt::listener(this, &PartnerFrame::update));
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    shown_ = false;
    // With currVO_ cleared, a late reply that compares its partner finds no match, and update
    // returns at once.
    dropPartner();
}

void PartnerFrame::align() {
    StageCover::draw(*backdrop_, BACKDROP_ALPHA);
    lookFrame_->align();
    skillFrame_->align();
    passOnFrame_->align();
    aidFrame_->align();
}

void PartnerFrame::onShowAttr(const rt::Value& vo) {
    if (auto partner = vo.native<PartnerVO>()) showAttr(partner);
}

void PartnerFrame::showAttr(const std::shared_ptr<PartnerVO>& vo) {
    currVO_ = vo;
    // The row has to be set before update, which takes the figure's style and the name from it. It
    // can be null, so its users test it.
    tableVO_ = MateRecruitTable::getTableVO(vo->tableId);
    if (roleMc_ && !roleMc_->parent()) skin_->addChild(roleMc_);
    update();
    drawLocks();
}

void PartnerFrame::dropPartner() {
    removeSlotHighlight();
    // The movie is stopped and taken off but kept, and styleId_ stays as it is, so the next
    // partner of the same style needs no new load.
    if (ownFigure_) {
        ownFigure_->stop();
        if (ownFigure_->parent()) ownFigure_->parent()->removeChild(ownFigure_.get());
    }
    if (positiveRole_) positiveRole_->hide();
    if (roleMc_ && roleMc_->parent()) roleMc_->parent()->removeChild(roleMc_.get());
    currVO_.reset();
    tableVO_ = nullptr;
}

// Also the answer to a pass-on and to a ready change: the sheet follows the
// record in place.
void PartnerFrame::update(const rt::Value&) {
    // The events bound to this can arrive while no partner is on the sheet; there is nothing to
    // draw then.
    if (!currVO_ || !roleMc_) return;
    drawFigure();
    // Frame 2 of the clip stands for a ready partner, frame 1 for one that is not.
    if (auto ready = roleMc_->getChild<rt::MovieClip>("readyMc"))
        ready->gotoAndStop(PartnerData::isReadyBattle(currVO_) ? 2 : 1);
    const auto& base = *currVO_->fightPlayerVO->baseRoleVO;
    if (auto name = roleMc_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(PartnerLook::levelAndName(base.lv, tableVO_));
    const int need = AttrTable::expOf(base.lv);
    // A need of 0 would be a division by zero, so the bar is left empty. With 150 of 600 the bar
    // stands at 0.25 and the text reads "150/600".
    if (expBar_) expBar_->setProgress(need > 0 ? static_cast<double>(base.exp) / need : 0);
    if (auto exp = roleMc_->getChild<rt::DisplayObjectContainer>("expBar"))
        if (auto txt = exp->getChild<rt::TextField>("txt"))
            txt->setText(std::to_string(base.exp) + "/" + std::to_string(need));
    drawSlots();
}

// Styles up to ROLE_STYLE_MAX are drawn by positiveRole_; a higher one has a movie of its own that
// must be loaded first. Each path takes the other's figure off, so the two do not stand in the
// holder together.
void PartnerFrame::drawFigure() {
    if (!tableVO_) return;
    const int style = tableVO_->styleId;
    if (style <= ROLE_STYLE_MAX) {
        if (ownFigure_ && ownFigure_->parent()) ownFigure_->parent()->removeChild(ownFigure_.get());
        positiveRole_->setup(style, tableVO_->weaponStyle);
        return;
    }
    positiveRole_->hide();
    // The style asked for last is not loaded again; a movie that was taken off is set playing and
    // put back.
    if (style == styleId_) {
        if (ownFigure_ && !ownFigure_->parent() && figureHolder_) {
            ownFigure_->play();
            figureHolder_->addChild(ownFigure_);
        }
        return;
    }
    styleId_ = style;
    // Only the newest load may answer. The listener of the former one goes before loadingFigure_
    // is overwritten, because its event is derived from that address; otherwise the old answer
    // would be taken for the new style.
    if (!loadingFigure_.empty())
        EventManager::removeEventListener(UiLoader::eventOf(loadingFigure_),
                                          rt::listener(this, &PartnerFrame::onFigure));
    loadingFigure_ = roleUrl(style);
    // The listener is in place before the load starts, so an answer given from within load is
    // heard too.
    EventManager::addEventListener(UiLoader::eventOf(loadingFigure_),
                                   rt::listener(this, &PartnerFrame::onFigure));
    UiLoader::load(loadingFigure_);
}

void PartnerFrame::onFigure(const rt::Value& ok) {
    // The event is derived from loadingFigure_, so the listener has to be removed before the
    // string is cleared. A cleared string tells drawFigure and the destructor that no load is
    // pending.
    EventManager::removeEventListener(UiLoader::eventOf(loadingFigure_),
                                      rt::listener(this, &PartnerFrame::onFigure));
    loadingFigure_.clear();
    // The former movie goes whether or not the new one loaded, so a failure does not leave another
    // style's figure standing.
    if (ownFigure_) {
        ownFigure_->stop();
        if (ownFigure_->parent()) ownFigure_->parent()->removeChild(ownFigure_.get());
        ownFigure_.reset();
    }
    // A movie that did not load leaves the holder empty.
    if (!ok.toBool()) return;
    // The class name ends in the style as well: ROLE_CLASS_NAME followed by 512 for style 512.
    ownFigure_ = rt::ClassRegistry::instance().create<rt::MovieClip>(std::string(ROLE_CLASS_NAME) +
                                                                     std::to_string(styleId_));
    if (!ownFigure_) return;
    ownFigure_->setMouseEnabled(false);
    ownFigure_->setMouseChildren(false);
    // The partner may have changed while the movie loaded.
    if (figureHolder_ && currVO_ && tableVO_ && tableVO_->styleId == styleId_)
        figureHolder_->addChild(ownFigure_);
}

void PartnerFrame::drawSlots() {
    removeSlotHighlight();
    // The list is kept as a member because onSlot searches it for the piece in the tapped slot.
    bodyEquipList = MateEquipData::lockMateEqu(currVO_);
    // Every icon comes off first, so a slot whose piece is gone ends up empty.
    for (size_t i = 0; i < slotIcons_.size(); ++i) {
        const auto& icon = slotIcons_[i];
        if (!icon || !icon->skin) continue;
        if (icon->skin->parent()) icon->skin->parent()->removeChild(icon->skin.get());
    }
    // Each piece goes into the slot of its main type.
    for (const auto& piece : bodyEquipList) {
        const auto* row = piece ? MateEquipTable::getTableVO(piece->tableId) : nullptr;
        // The range test must come before the index below, which would otherwise reach outside
        // slotIcons_. Should two pieces share a main type, they share one icon and the later one
        // is seen.
        if (!row || row->mainType < SLOT_FIRST || row->mainType > SLOT_LAST) continue;
        const auto& icon = slotIcons_[row->mainType - SLOT_FIRST];
        auto slot = roleMc_->getChild<rt::DisplayObjectContainer>("equTile_" + std::to_string(row->mainType));
        if (!icon || !icon->skin || !slot) continue;
        icon->setIcon(piece->quality, row->icon);
        slot->addChild(icon->skin);
    }
}

void PartnerFrame::drawLocks(const rt::Value&) {
    if (!roleMc_) return;
    const std::pair<std::string_view, int> gates[] = {
        {"aidBtn", FunOpenConfig::PARTNER_AID},     {"passOnBtn", FunOpenConfig::PARTNER_PASS_ON},
        {"skillBtn", FunOpenConfig::PARTNER_SKILL}, {"layerBtn", FunOpenConfig::MATE_LAYER},
        {"resignBtn", FunOpenConfig::MATE_REGISN},  {"readyBtn", FunOpenConfig::PARTNER_READY}};
    // This sets only how the buttons stand; onClick asks PartnerFunGate again before it opens a
    // gated function.
    for (const auto& [name, fun] : gates)
        if (auto btn = buttonIn(*roleMc_, name)) btn->setDisable(!FunOpenData::isOpen(fun));
}

void PartnerFrame::removeSlotHighlight(const rt::Value&) {
    // Works both as a direct call and as the answer to TIPS_HIDE. It drops its own listener each
    // time, so the closing of an earlier tip cannot take away a later highlight.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &PartnerFrame::removeSlotHighlight));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void PartnerFrame::onClick(const rt::Value& target) {
    // A press on the sheet ends the former selection even when it hits no control.
    removeSlotHighlight();
    auto object = target.native<rt::DisplayObject>();
    if (!object || !currVO_) return;
    // The deepest part under the finger; the control is the nearest named one.
    const rt::DisplayObject* at = object.get();
    // The climb ends at the skin, or at null for a target outside it, and both count as no hit. An
    // icon named "equipIcon_3" matches no prefix, so the climb goes on to its slot "equTile_3"; a
    // press on a lock stops at the lock.
    for (; at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.rfind("equTile_", 0) == 0 || name.rfind("tempLock_", 0) == 0 ||
            (name.size() > 3 && name.ends_with("Btn")))
            break;
    }
    if (!at || at == skin_.get()) return;
    const std::string name = at->name();
    if (name == "lookBtn") {
        lookFrame_->show(currVO_);
    } else if (name == "aidBtn") {
        if (PartnerFunGate::pass(FunOpenConfig::PARTNER_AID)) openAid();
    } else if (name == "passOnBtn") {
        if (!PartnerFunGate::pass(FunOpenConfig::PARTNER_PASS_ON)) return;
        // The partner must be below the player's level: at player level 40 a partner of 39 opens
        // the popup, one of 40 gets the message.
        if (currVO_->fightPlayerVO->lv() >= PlayerData::lv())
            Message::show(LanguageConfig::getMsg(873));
        else
            passOnFrame_->show(currVO_);
    } else if (name == "skillBtn") {
        if (PartnerFunGate::pass(FunOpenConfig::PARTNER_SKILL)) skillFrame_->show(currVO_);
    } else if (name == "readyBtn") {
        if (PartnerFunGate::pass(FunOpenConfig::PARTNER_READY)) readyBattle();
    } else if (name == "noReadyBtn") {
        if (PartnerFunGate::pass(FunOpenConfig::PARTNER_READY)) noReadyBattle();
    } else if (name == "layerBtn") {
        if (PartnerFunGate::pass(FunOpenConfig::MATE_LAYER)) openLayer();
    } else if (name == "resignBtn") {
        if (!PartnerFunGate::pass(FunOpenConfig::MATE_REGISN)) return;
        NormalWarn::show(LanguageConfig::getMsg(1224), [this](bool ok, std::optional<bool>) {
            if (ok) resign();
        });
    } else if (name.rfind("tempLock_", 0) == 0) {
        Message::show(LanguageConfig::getMsg(1143));
    } else if (name.rfind("equTile_", 0) == 0) {
        int type = 0;
        // The prefix has eight characters, so "equTile_3" gives 3; without digits the type stays
        // 0.
        std::from_chars(name.data() + 8, name.data() + name.size(), type);
        onSlot(type, *at);
    }
}

// A slot with a piece in it opens that piece's tip and is highlighted; an empty one opens the
// popup to choose a piece for it.
void PartnerFrame::onSlot(int mainType, const rt::DisplayObject& slot) {
    if (mainType > SLOT_OPEN_LAST) {
        Message::show(LanguageConfig::getMsg(1143));
        return;
    }
    if (!PartnerFunGate::pass(FunOpenConfig::MATE_EQUIP)) return;
    for (const auto& piece : bodyEquipList) {
        const auto* row = piece ? MateEquipTable::getTableVO(piece->tableId) : nullptr;
        if (!row || row->mainType != mainType) continue;
        const rt::Point at = slot.localToGlobal({0, 0});
        // Global coordinates are divided by the layer's scale to get the layer's own units: 300 at
        // a scale of 1.5 becomes 200.
        const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
        equipTips_->show(piece, at.x / scale, at.y / scale, EquipTips::WORN);
        // The highlight lasts as long as the tip: when the tip closes, the event takes it off.
        EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                       rt::listener(this, &PartnerFrame::removeSlotHighlight));
        if (selected_ && slot.parent()) {
            // slot is const here, so the same container is fetched by its name to get one that
            // accepts a child.
            if (auto holder = roleMc_->getChild<rt::DisplayObjectContainer>(slot.name()))
                holder->addChild(selected_);
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
        }
        return;
    }
    // The popup is shown without arguments. The slot's type, the partner and the partner's skill
    // go through these static fields, which must be set before the show below.
    MateEquipData::currentSelectMateEquVO.reset();
    MateEquipData::mainType = mainType;
    MateEquipData::minorType = tableVO_ ? tableVO_->skill : 0;
    MateEquipData::currentMateId = currVO_->serverId;
    PopupLayer::show(FrameClass::of<SelectEquFrame>());
}

std::string PartnerFrame::aidedName() const {
    // An aided partner that is not in the roster, or has no table row, gives an empty name, and
    // the question is still asked.
    const auto aided = PartnerData::getPartner(currVO_->aidServerId);
    const auto* row = aided ? MateRecruitTable::getTableVO(aided->tableId) : nullptr;
    return row ? row->name : "";
}

void PartnerFrame::openAid() {
    // An aidServerId of 0 means that the partner aids nobody, so the popup opens at once.
    // Otherwise the present aid is cancelled first, after a yes.
    if (currVO_->aidServerId == 0) {
        aidFrame_->show(currVO_);
        return;
    }
    // The partner asked about is held by the callbacks. Its aid is cancelled even if the sheet has
    // moved on, but the popup opens only while it is still the one shown.
    const auto vo = currVO_;
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(856), aidedName(), LanguageConfig::markup(857)),
        [this, vo](bool ok, std::optional<bool>) {
            if (!ok) return;
            auto done = BusyReply::begin(0);
            PartnerData::cancelAid(vo, [this, vo, done] {
                if (done() && vo == currVO_) aidFrame_->show(vo);
            });
        });
}

void PartnerFrame::readyBattle() {
    // A partner that aids another has to give that up first. The ready request is sent from the
    // reply to the cancellation, which keeps the two in order.
    if (currVO_->aidServerId == 0) {
        sendReady();
        return;
    }
    const auto vo = currVO_;
    NormalWarn::show(LanguageConfig::getMsg(897), [this, vo](bool ok, std::optional<bool>) {
        if (!ok) return;
        auto done = BusyReply::begin(0);
        PartnerData::cancelAid(vo, [this, vo, done] {
            if (done() && vo == currVO_) sendReady();
        });
    });
}

void PartnerFrame::sendReady() {
    auto done = BusyReply::begin(0);
    PartnerData::readyBattle(currVO_, [this, done] {
        if (!done()) return;
        // update reads currVO_ afresh, so it draws whichever partner is on the sheet by now, or
        // nothing if there is none.
        update();
        Message::show(LanguageConfig::getMsg(898));
        EventManager::dispatchEvent(CHANGE_READY_BATTLE, true);
    });
}

void PartnerFrame::noReadyBattle() {
    // Only a partner that stands in the line-up needs a confirmation before its ready state is
    // taken back.
    if (!LineupData::isBattle(currVO_->fightPlayerVO->uid())) {
        sendNoReady();
        return;
    }
    const auto vo = currVO_;
    NormalWarn::show(LanguageConfig::getMsg(899), [this, vo](bool ok, std::optional<bool>) {
        // sendNoReady works on currVO_, so the answer counts only if the partner asked about is
        // still on the sheet.
        if (ok && vo == currVO_) sendNoReady();
    });
}

void PartnerFrame::sendNoReady() {
    auto done = BusyReply::begin(0);
    PartnerData::cancelReady(currVO_, [this, done] {
        if (!done()) return;
        update();
        Message::show(LanguageConfig::getMsg(900));
        // sendReady sends true as well: the event tells that a ready state changed, not which way.
        EventManager::dispatchEvent(CHANGE_READY_BATTLE, true);
    });
}

// Without a layer record there is nothing to look up; each tap sends one
// look, which no busy indicator covers.
void PartnerFrame::openLayer() {
    const rt::Value record = MateLayerData::getRecord(currVO_->serverId);
    if (!record.isArray()) return;
    const auto vo = currVO_;
    // The reply holds the partner and not this frame, so it does not depend on the sheet still
    // being there. popLayerData is set before the popup is shown.
    MateLayerData::lookMateLayer(record[0].toInt(), [vo](const rt::Value&) {
        popLayerData = vo;
        PopupLayer::show(FrameClass::of<PartnerLayerFrame>());
    });
}

void PartnerFrame::resign() {
    // The warning stood open in between, and the sheet may have lost its partner since.
    if (!currVO_) return;
    // Equipment is tested before the trait, so a partner with both gets message 894 alone.
    if (MateEquipData::checkMateEqu(currVO_) != 0) {
        Message::show(LanguageConfig::getMsg(894));
        return;
    }
    if (wearsTrait(*currVO_)) {
        Message::show(LanguageConfig::getMsg(895));
        return;
    }
    sendResign();
}

void PartnerFrame::sendResign() {
    auto done = BusyReply::begin(0);
    const auto vo = currVO_;
    MateWillData::mateWill(vo->serverId, [this, vo, done](bool ok, int colour, int count) {
        if (!done()) return;
        // A refusal leaves the roster and the panel as they were; the
        // messages name no text for it, and the partner staying says it.
        if (!ok) return;
        // The neighbour is looked up before the resignation, because nextInRoster has to find vo
        // in the roster.
        const auto next = nextInRoster(vo);
        PartnerData::resignPartner(vo);
        EventManager::dispatchEvent(PartnerData::MATE_RESIGN_UPDATE, false);
        // A colour missing from the table adds an empty piece of text, and the rest of the message
        // still shows.
        const auto name = MateWillData::SOUL_STRING.find(colour);
        Message::show(StringUtil::compose(
            LanguageConfig::markup(896), LanguageConfig::markup(99991), ":",
            name == MateWillData::SOUL_STRING.end() ? StringUtil::Markup{}
                                                    : LanguageConfig::markup(name->second),
            LanguageConfig::markup(1239), LanguageConfig::markup(1240), "X", count));
        EventManager::dispatchEvent(PartnerData::CHECK_CLEAN_PARTNER_LIST_PREVTILE, rt::Value(vo));
        // If another partner was chosen in the meantime, it stays on the sheet; the roster and the
        // list have been brought up to date either way.
        if (vo != currVO_) return;
        dropPartner();
        // The partner that takes its place in the list is shown and selected,
        // so the panel does not stand empty.
        if (next) EventManager::dispatchEvent(PartnerList::SHOW_ATTR, rt::Value(next));
    });
}

// Finds the partner after vo, or the one before it when vo is last. In a roster of A, B, C, both A
// and C give B; a sole partner, or one not in the roster, gives null.
std::shared_ptr<PartnerVO> PartnerFrame::nextInRoster(const std::shared_ptr<PartnerVO>& vo) {
    const auto& roster = PartnerData::data;
    for (size_t i = 0; i < roster.size(); ++i) {
        if (roster[i] != vo) continue;
        if (i + 1 < roster.size()) return roster[i + 1];
        return i > 0 ? roster[i - 1] : nullptr;
    }
    return nullptr;
}
