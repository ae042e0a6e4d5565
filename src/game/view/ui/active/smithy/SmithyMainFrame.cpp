/*
 * Runs the smithy window by keeping three things in step: the current tab, the picker's list and
 * the piece in the work slot. switchTo is the one way into a tab, from a tap, gotoTag or an
 * opening. Events from the picker, the tips and the player's data then reach the current tab's
 * frame, whose data field is the work slot. The handlers that change the slot or the list redraw
 * the frame and the picker afterwards, since neither is told of the change otherwise. Taking out a
 * gem runs a separate path through price, confirmation and a server preview.
 */
#include "game/view/ui/active/smithy/SmithyMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/EquPack.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/smithy/ItemFrame.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/FusionFrame.h"
#include "game/view/ui/active/smithy/gildFrame/GildFrame.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayFrame.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayGemFrame.h"
#include "game/view/ui/active/smithy/strengthenFrame/StrengthenFrame.h"
#include "game/view/ui/active/smithy/washFrame/WashFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

// Each tab clip holds a button of the same name; the clip shows the selected look and the button
// takes the tap and the disabled state.
std::shared_ptr<TouchBtn> innerBtn(const std::shared_ptr<rt::MovieClip>& skin, std::string_view tag) {
    auto clip = skin ? skin->getChild<rt::DisplayObjectContainer>(tag) : nullptr;
    return clip ? clip->getChild<TouchBtn>(tag) : nullptr;
}

// Equipment must be found under its server id as the very same object: if the server data has put
// a new object under that id, the old one counts as gone. Items need to be in the bag with a count
// above 0, and any other kind is taken as held.
bool stillHeld(const std::shared_ptr<GoodsVO>& goods) {
    if (auto equ = std::dynamic_pointer_cast<EquVO>(goods)) {
        auto found = EquData::dataServerIdKey.find(equ->serverId);
        return found != EquData::dataServerIdKey.end() && found->second == equ;
    }
    if (auto mate = std::dynamic_pointer_cast<MateEquVO>(goods)) {
        auto found = MateEquipData::dataByServerId.find(mate->ServerId);
        return found != MateEquipData::dataByServerId.end() && found->second == mate;
    }
    if (auto item = std::dynamic_pointer_cast<ItemVO>(goods)) return BagData::holds(item) && item->num > 0;
    return true;
}

}  // namespace

SmithyMainFrame::SmithyMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), CLASS_NAME) {
    load();
}

// touch_ and built_ are set in build, so a window destroyed before its skin has loaded has nothing
// to undo here.
SmithyMainFrame::~SmithyMainFrame() {
    if (touch_) touch_->stop();
    if (built_) listen(false);
}

std::string SmithyMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

void SmithyMainFrame::build() {
    // Kept as a member because the gem fusion tab takes it off the skin, after which a lookup by
    // name would no longer find it.
    bgMc_ = skin_->getChildByName("bgMc");
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    itemFrame_ = std::make_shared<smithy::ItemFrame>(skin_);
    // The numbers of each entry are the function id that unlocks the tab, the picker list's kind
    // and the help page, in that order. The key must equal the clip's name in the skin, as clicks
    // and clips are both looked up by it.
    tabs_.emplace(std::string(TAG_STREN),
                  Tab{std::make_shared<smithy::StrengthenFrame>(skin_), 20201, BagData::STREN, 102001});
    tabs_.emplace(std::string(TAG_WASH),
                  Tab{std::make_shared<smithy::WashFrame>(skin_), 20202, BagData::WASH, 102002});
    tabs_.emplace(std::string(TAG_INLAY),
                  Tab{std::make_shared<smithy::InlayFrame>(skin_), 20203, BagData::INLAY, 102003});
    tabs_.emplace(std::string(TAG_GEM), Tab{std::make_shared<smithy::FusionFrame>(skin_), 20204, 0, 102004});
    tabs_.emplace(std::string(TAG_GEM_CHANGE),
                  Tab{std::make_shared<smithy::GemChangeFrame>(skin_), 20205, BagData::GEM_CHANGE, 102005});
    tabs_.emplace(std::string(TAG_GILD),
                  Tab{std::make_shared<smithy::GildFrame>(skin_), 20206, BagData::GILD, 102006});
    for (const auto& [tag, tab] : tabs_) {
        if (auto clip = skin_->getChild<rt::MovieClip>(tag)) {
            clip->gotoAndStop(tag == flagTag_ ? 2 : 1);
            // A tap lands on the inner button of the same name.
            clip->setMouseEnabled(false);
        }
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SmithyMainFrame::onClick));
    // Set last, so gotoTag switches directly only once the tabs, picker and touch exist.
    built_ = true;
}

// Adding and removing share one list, so a listener added here is also taken off when the window
// closes.
void SmithyMainFrame::listen(bool on) {
    auto add = [on](std::string_view type, const rt::Callback& callback) {
        if (on)
            EventManager::addEventListener(type, callback);
        else
            EventManager::removeEventListener(type, callback);
    };
    add(MateEquipData::UPDATE, rt::listener(this, &SmithyMainFrame::onRefresh));
    add(EquData::UPDATE, rt::listener(this, &SmithyMainFrame::onRefresh));
    add(ItemData::UPDATE, rt::listener(this, &SmithyMainFrame::onRefresh));
    add(ATTR_UPDATE, rt::listener(this, &SmithyMainFrame::onAttrUpdate));
    add(ADD_SELECT, rt::listener(this, &SmithyMainFrame::onAddSelect));
    add(ItemTips::TAKE_OUT_ITEM_SMITHY, rt::listener(this, &SmithyMainFrame::onTakeOut));
    add(FunOpenData::OPEN, rt::listener(this, &SmithyMainFrame::gate));
}

void SmithyMainFrame::opened(rt::DisplayObjectContainer& host) {
    listen(true);
    host.addChild(skin_);
    touch_->start();
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(CLASS_NAME, *help);
    // An opening names its tab through gotoTag after this; without one the
    // window shows the tab it showed last (strengthen at first), fresh.
    const std::string tag = needGotoTag_.empty() ? flagTag_ : needGotoTag_;
    // Cleared once copied, so a tab asked for before loading is used for one opening and does not
    // override later ones.
    needGotoTag_.clear();
    switchTo(tag);
    gate();
}

// Hides every tab rather than just the current one. flagTag_ is left alone, which is how the next
// opening returns to the same tab.
void SmithyMainFrame::closed() {
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*help);
    listen(false);
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    itemFrame_->hide();
    for (const auto& [tag, tab] : tabs_) tab.frame->hide();
    if (const auto& tips = ItemTips::getInstance()) tips->dispose();
}

void SmithyMainFrame::gotoTag(std::string_view tag) {
    if (!built_) {
        needGotoTag_ = std::string(tag);
        return;
    }
    switchTo(std::string(tag));
}

std::shared_ptr<smithy::SmithyTab> SmithyMainFrame::tab(std::string_view tag) const {
    auto found = tabs_.find(tag);
    return found == tabs_.end() ? nullptr : found->second.frame;
}

// The pointer leads into tabs_, which is filled once in build, so it stays valid across tab
// switches. It is null before build.
const SmithyMainFrame::Tab* SmithyMainFrame::current() const {
    auto found = tabs_.find(flagTag_);
    return found == tabs_.end() ? nullptr : &found->second;
}

// Runs at each opening and again whenever a function opens, so a tab unlocked while the window is
// up becomes usable at once.
void SmithyMainFrame::gate(const rt::Value&) {
    for (const auto& [tag, tab] : tabs_)
        if (auto btn = innerBtn(skin_, tag)) btn->setDisable(!FunOpenData::isOpen(tab.funId));
}

void SmithyMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        showHelp();
    } else if (auto found = tabs_.find(name); found != tabs_.end()) {
        auto btn = std::dynamic_pointer_cast<TouchBtn>(object);
        // A locked tab still receives the tap and answers with the toast for its function instead
        // of switching.
        if (btn && btn->disable()) return FunLockToast::show(found->second.funId);
        switchTo(name);
    }
}

// Enters a tab, also when it is already the current one: its list is rebuilt and its frame hidden
// and shown afresh. An unknown tag changes nothing.
void SmithyMainFrame::switchTo(const std::string& tag) {
    auto found = tabs_.find(tag);
    if (found == tabs_.end()) return;
    const Tab& next = found->second;
    // Must precede the picker's update further down, which draws whatever smithyData holds at that
    // moment.
    if (next.listType != 0) BagData::createSmithyData(next.listType);
    next.frame->enter();
    if (tag != flagTag_) {
        if (auto clip = skin_->getChild<rt::MovieClip>(flagTag_)) clip->gotoAndStop(1);
        if (auto clip = skin_->getChild<rt::MovieClip>(tag)) clip->gotoAndStop(2);
    }
    // Kind 0 has no list, so both the picker and the work area behind it leave the screen.
    if (next.listType == 0) {
        itemFrame_->hide();
        if (bgMc_ && bgMc_->parent()) bgMc_->parent()->removeChild(bgMc_.get());
    } else {
        // The background goes in before the picker, both at the help button's index. With help at
        // 5, the background takes 5, the picker then takes 6 and help ends at 7; the other way
        // round the background would cover the picker.
        if (bgMc_ && !bgMc_->parent()) {
            auto help = skin_->getChildByName("helpBtn");
            if (help)
                skin_->addChildAt(bgMc_, skin_->getChildIndex(help.get()));
            else
                skin_->addChild(bgMc_);
        }
        itemFrame_->show();
        itemFrame_->update(tag);
    }
    // flagTag_ still names the old tab here. Hiding comes before showing because both may be the
    // same frame, which would otherwise end up hidden.
    if (const Tab* was = current()) was->frame->hide();
    next.frame->show();
    next.frame->update();
    // Changed last, since current() and the clip reset above need the tab being left.
    flagTag_ = tag;
}

void SmithyMainFrame::showHelp() {
    const Tab* tab = current();
    // Falls back to the strengthen tab's help page when there is no current tab.
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(tab ? tab->helpId : 102001);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) {
        btn->gotoAndPlay(1);
        HelpLight::remove(*btn);
    }
}

// Answers changes in equipment, mate equipment and items. The list is not rebuilt here, just
// redrawn, so the player's picker keeps the entries moved in and out of the slot.
void SmithyMainFrame::onRefresh(const rt::Value&) {
    const Tab* tab = current();
    if (!tab || !tab->frame->isShown()) return;
    // A piece or stack that left the player (sold, used up, taken by the
    // server) leaves the work slot with it.
    if (tab->frame->data && !stillHeld(tab->frame->data)) tab->frame->data = nullptr;
    // Comes before the picker's update so that the redraw already shows the list as this call
    // leaves it.
    if (itemFrame_->type() == TAG_GILD) BagData::delSmithyGild();
    if (tab->listType != 0) itemFrame_->update(flagTag_);
    tab->frame->update();
}

void SmithyMainFrame::onAttrUpdate(const rt::Value& entry) {
    const Tab* tab = current();
    auto goods = entry.native<GoodsVO>();
    if (!tab || !goods) return;
    // Needs the old occupant, so it runs before data is overwritten: with A in the slot and B put
    // in, it gets B to take off the list and A to put back. An empty slot passes null.
    BagData::changeGoods(goods, tab->frame->data);
    tab->frame->data = goods;
    tab->frame->update();
    itemFrame_->update(flagTag_);
}

void SmithyMainFrame::onAddSelect(const rt::Value&) {
    if (const Tab* tab = current()) tab->frame->addSelect();
}

void SmithyMainFrame::onTakeOut(const rt::Value& entry) {
    const Tab* tab = current();
    auto object = entry.native<rt::Object>();
    if (!tab || !object) return;
    // In the inlay tab an item is a gem in a socket, not the piece in the slot, so it takes the
    // priced path and the slot keeps its piece.
    if (itemFrame_->type() == TAG_INLAY && std::dynamic_pointer_cast<ItemVO>(object)) {
        // The gem needs a free bag place, which is checked before any price is asked.
        if (BagData::nullNum <= 0) return Message::show(LanguageConfig::getMsg(MSG_BAG_FULL));
        return takeOutGem(object);
    }
    // The reverse of onAttrUpdate: nothing goes in and the piece returns to the list.
    BagData::changeGoods(nullptr, std::dynamic_pointer_cast<GoodsVO>(object));
    tab->frame->data = nullptr;
    tab->frame->update();
    itemFrame_->update(flagTag_);
}

void SmithyMainFrame::takeOutGem(const std::shared_ptr<rt::Object>& gem) {
    auto item = std::dynamic_pointer_cast<ItemVO>(gem);
    const GemLvUpTableVO* row = item ? GemLvUpTable::getTableVO(item->tableId) : nullptr;
    const int price = row ? row->needUnMoney : 0;
    // A gem without a table row or without a price skips both the prompt and the money check.
    if (price <= 0) return previewTakeOut(gem);
    // Passing true keeps the no-prompt choice set, since confirmTakeOut writes the flag each time.
    if (isNotPrompt) return confirmTakeOut(gem, price, true);
    // The dialog answers later, so the callback holds the window alive until then.
    auto self = std::static_pointer_cast<SmithyMainFrame>(shared_from_this());
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), price, LanguageConfig::markup(MSG_UN_GEM)),
        [self, gem, price](bool ok, std::optional<bool> box) {
            if (ok) self->confirmTakeOut(gem, price, box.value_or(false));
        },
        true, true, true);
}

void SmithyMainFrame::confirmTakeOut(const std::shared_ptr<rt::Object>& gem, int price, bool box) {
    // Stored before the money check, so the choice to skip prompts holds even when the player
    // turns out to be short.
    isNotPrompt = box;
    // Having exactly the price is enough: with a price of 100, 99 leads to the recharge prompt and
    // 100 goes on. Nothing is deducted here.
    if (PlayerData::rmb() < price) return smithy::SmithyTab::askRecharge();
    previewTakeOut(gem);
}

void SmithyMainFrame::previewTakeOut(const std::shared_ptr<rt::Object>& gem) {
    auto item = std::dynamic_pointer_cast<ItemVO>(gem);
    auto inlay = tab(TAG_INLAY);
    // The gem's piece is the one in the inlay tab's slot; with an empty slot or anything but an
    // EquVO in it, no request is sent.
    auto piece = inlay ? std::dynamic_pointer_cast<EquVO>(inlay->data) : nullptr;
    if (!item || !piece) return;
    // Registered before the request goes out so the reply can't be missed. The gem and piece are
    // captured, so the popup shows the pair that was asked about even if the slot has changed
    // meanwhile.
    ReplyWait::once(EquPack::eventOf(EquPack::INLAY_DOWN_VALUE), [item, piece](const rt::Value& reply) {
        auto popup = std::dynamic_pointer_cast<smithy::InlayGemFrame>(
            PopupLayer::show(FrameClass::of<smithy::InlayGemFrame>()));
        if (popup) popup->update(smithy::InlayGemFrame::TAKE_OUT, item, piece, reply);
    });
    EquPack::inlayDownValue(item->tableId, piece->serverId);
}
