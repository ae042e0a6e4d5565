/*
 * Runs the bag window from skin to screen. build wires the parts of the loaded skin once, opened
 * and closed then put the window up and take it down, and taps arrive through one touch handler
 * that tells buttons apart by name. Exactly one left panel is current after build: leftSelectFrame
 * holds it and leftSelectBtn its tab, and select changes the two together. Listeners for money and
 * for the opening of the realm function are held only while the window is up, so each one added in
 * opened has its removal in closed.
 */
#include "game/view/ui/active/bagFrame/BagFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/bagFrame/AttrbuteFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/RealmFrame.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int HELP_ROLE = 109002;
constexpr int HELP_ATTR = 109001;
constexpr int HELP_REALM = 109003;

// A tab is a clip holding a button of the same name. The inner button is returned because select
// expects it and climbs to the clip through its parent. Null when either level is absent, which
// select ignores.
std::shared_ptr<rt::DisplayObject> innerOf(const std::shared_ptr<rt::MovieClip>& skin, std::string_view tab) {
    auto clip = skin ? skin->getChild<rt::DisplayObjectContainer>(tab) : nullptr;
    return clip ? clip->getChildByName(tab) : nullptr;
}

// A text part anywhere in the skin: the skin may group its parts (the money
// texts sit in a strip of their own), only the names are fixed.
std::shared_ptr<rt::TextField> textOf(const rt::DisplayObjectContainer& container, std::string_view name) {
    // Direct children are tried first, then each child container is searched in depth, so a text
    // near the top wins over one of the same name further down its own branch.
    if (auto text = container.getChild<rt::TextField>(name)) return text;
    for (int i = 0; i < container.numChildren(); ++i) {
        auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(container.getChildAt(i));
        if (!inner) continue;
        if (auto text = textOf(*inner, name)) return text;
    }
    return nullptr;
}

}  // namespace

BagFrame::BagFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), SKIN) {
    load();
}

// The touch is stopped here as well, for a window destroyed without closed having run. It is null
// when the skin never got as far as build.
BagFrame::~BagFrame() {
    if (touch_) touch_->stop();
}

std::string BagFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

void BagFrame::build() {
    isBagOk = false;
    leftSelectBtn = skin_->getChild<rt::MovieClip>("roleBtn");
    for (std::string_view tab : {"roleBtn", "attrbuteBtn", "realmBtn"}) {
        if (auto clip = skin_->getChild<rt::MovieClip>(tab)) {
            // Frame 2 draws a tab as chosen and frame 1 as idle. The role tab starts on 2, to
            // agree with leftSelectBtn above and leftSelectFrame below.
            clip->gotoAndStop(tab == "roleBtn" ? 2 : 1);
            // A tap lands on the inner button of the same name.
            clip->setMouseEnabled(false);
        }
    }
    // Held apart from the display list, because attachRealmTab may take the tab out of the skin.
    // This reference keeps it alive and is the way back to it.
    realmTab_ = skin_->getChildByName("realmBtn");
    // With its children out of reach, a tap on the button's artwork reports helpBtn itself, which
    // is the name onClick compares.
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    auto container = skin_->getChild<rt::DisplayObjectContainer>("containerMc");
    roleFrame_ = std::make_shared<RoleFrame>();
    attrbuteFrame_ = std::make_shared<AttrbuteFrame>();
    realmFrame_ = RealmFrame::getInstance();
    itemFrame_ = std::make_shared<ItemFrame>();
    if (container) {
        // Takes a panel's part out of the container and hands it to the panel, so the role and
        // attribute parts do not both stand in the skin from the start. Gives null when the part
        // is absent.
        auto detach = [&](std::string_view name) {
            auto part = container->getChild<rt::DisplayObjectContainer>(name);
            if (part) container->removeChild(part.get());
            return part;
        };
        realmFrame_->init(container, container);
        roleFrame_->init(detach("roleMc"), container);
        attrbuteFrame_->init(detach("attrbuteMc"), container);
        itemFrame_->init(container->getChild<rt::DisplayObjectContainer>("itemListMc"));
    }
    leftSelectFrame = roleFrame_;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BagFrame::onClick));
    itemTips = ItemTips::getInstance();
    // Set last, since showOtherFrame uses the panels and tabs as soon as it sees this flag. Until
    // then it only stores the request.
    built_ = true;
}

void BagFrame::opened(rt::DisplayObjectContainer& host) {
    if (FunOpenData::isOpen(REALM_FUN)) {
        attachRealmTab(true);
    } else {
        attachRealmTab(false);
        // The flag keeps the handler from being added twice. It is cleared both in onFunOpen, once
        // the tab is attached, and in closed.
        if (!listeningFun_) {
            listeningFun_ = true;
            EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &BagFrame::onFunOpen));
        }
    }
    host.addChild(skin_);
    itemFrame_->show();
    if (leftSelectFrame) leftSelectFrame->show();
    touch_->start();
    HelpLight::placeOnce(SKIN, *skin_, isLight, lightMc);
    EventManager::addEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &BagFrame::writeMoney));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &BagFrame::writeMoney));
    // The events report only later changes, so the current amounts are written once by hand.
    writeMoney();
    // The panel left from the last visit was shown above, so select can hide it in the usual way
    // and move both tab and panel back to role. On a first opening the role panel is already
    // current and nothing happens.
    if (leftSelectFrame != roleFrame_) select(innerOf(skin_, "roleBtn"));
    EventManager::dispatchEvent(BAG_FRAME_IS_SHOW, true);
    isBagOk = true;
    // A panel asked for while the skin loaded.
    if (!gotoFrameStr.empty()) showOtherFrame(std::string(gotoFrameStr));
}

void BagFrame::closed() {
    removeLight();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    itemFrame_->hide();
    if (leftSelectFrame) leftSelectFrame->hide();
    touch_->stop();
    EventManager::removeEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &BagFrame::writeMoney));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &BagFrame::writeMoney));
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &BagFrame::onFunOpen));
    // Only the bag's own tip is taken down. A tip of another kind that is showing stays up.
    listeningFun_ = false;
    // A tip of the bag's goods goes with the bag, not at the next touch.
    if (itemTips && TipsManager::currentTips() == itemTips) TipsManager::hide();
    if (itemTips) itemTips->dispose();
}

void BagFrame::writeMoney(const rt::Value&) {
    if (!skin_) return;
    if (auto gold = textOf(*skin_, "goldTxt")) {
        gold->setText(UiConfig::setMoney(PlayerData::gold()));
        UiConfig::setTextFont(*gold);
    }
    if (auto rmb = textOf(*skin_, "rmbTxt")) {
        rmb->setText(UiConfig::setMoney(PlayerData::rmb()));
        UiConfig::setTextFont(*rmb);
    }
}

void BagFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        // The window does not hide itself on this tap. It asks by event.
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        showHelp();
    } else if (name == "tidyBtn") {
        BagTidy();
    } else if (name == "roleBtn" || name == "attrbuteBtn" || name == "realmBtn") {
        select(object);
    }
}

// Expects the inner button, not the tab clip. An unknown name or the panel already showing changes
// nothing, so a repeated tap does not hide and show the same panel.
void BagFrame::select(const std::shared_ptr<rt::DisplayObject>& innerBtn) {
    if (!innerBtn) return;
    const std::string& name = innerBtn->name();
    std::shared_ptr<IChildFrame> chosen;
    if (name == "roleBtn") chosen = roleFrame_;
    if (name == "attrbuteBtn") chosen = attrbuteFrame_;
    if (name == "realmBtn") chosen = realmFrame_;
    if (!chosen || chosen == leftSelectFrame) return;
    // The old tab is reset before leftSelectBtn is overwritten, as no other reference tells which
    // tab was lit.
    if (leftSelectBtn) leftSelectBtn->gotoAndStop(1);
    auto* tab = innerBtn->parent();
    leftSelectBtn = tab ? std::dynamic_pointer_cast<rt::MovieClip>(tab->shared_from_this()) : nullptr;
    if (leftSelectBtn) leftSelectBtn->gotoAndStop(2);
    if (leftSelectFrame) leftSelectFrame->hide();
    leftSelectFrame = chosen;
    leftSelectFrame->show();
}

std::string BagFrame::selectedPanel() const {
    if (leftSelectFrame == attrbuteFrame_) return "attr";
    if (leftSelectFrame && leftSelectFrame == realmFrame_) return "realm";
    return "role";
}

void BagFrame::showHelp() {
    const std::string panel = selectedPanel();
    // The help page follows the panel in view: "attr" opens 109001, "realm" 109003 and anything
    // else 109002.
    const int id = panel == "attr" ? HELP_ATTR : panel == "realm" ? HELP_REALM : HELP_ROLE;
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(id);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

// Stops and detaches the glow but keeps lightMc, so helpLight still returns it. The parent check
// makes a second call harmless, as when the help is opened and then the window closed.
void BagFrame::removeLight() {
    if (!lightMc) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc)) clip->stop();
    if (auto* owner = lightMc->parent()) owner->removeChild(lightMc.get());
    isLight = false;
}

void BagFrame::onFunOpen(const rt::Value&) {
    // The event's value is not read. The state is asked for again, and the handler stays on until
    // the realm function itself is open.
    if (!FunOpenData::isOpen(REALM_FUN)) return;
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &BagFrame::onFunOpen));
    listeningFun_ = false;
    attachRealmTab(true);
}

// Can be called repeatedly with the same value, since the parent tells whether the tab is in
// place.
void BagFrame::attachRealmTab(bool on) {
    if (!realmTab_) return;
    if (on && !realmTab_->parent()) skin_->addChild(realmTab_);
    if (!on && realmTab_->parent()) realmTab_->parent()->removeChild(realmTab_.get());
}

void BagFrame::showOtherFrame(std::string_view str) {
    gotoFrameStr = std::string(str);
    if (!built_) return;
    std::string_view tab = str == "role"    ? "roleBtn"
                           : str == "attr"  ? "attrbuteBtn"
                           : str == "realm" ? "realmBtn"
                                            : "";
    if (tab.empty()) return;
    // The realm tab may be detached: reach it through the held part.
    auto clip = tab == "realmBtn" ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(realmTab_)
                                  : skin_->getChild<rt::DisplayObjectContainer>(tab);
    // Cleared before selecting, so a request is carried out once and not again at the next
    // opening.
    gotoFrameStr.clear();
    if (clip) select(clip->getChildByName(tab));
}

// Starts the tidy only. The grid redraws by itself when BagData::UPDATE reaches ItemFrame.
void BagFrame::BagTidy() {
    ItemData::Fragments();
}
