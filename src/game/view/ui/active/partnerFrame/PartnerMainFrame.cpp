/*
 * Runs the partner window's tabs over one shared skin. A tap reaches onClick by the name of the
 * object hit; it sets iType_ to the wanted tab and calls switchTab, which hides the tab named by
 * flagTagBtn, shows the new one and only then moves flagTagBtn on. The roster list's skin is
 * detached for the trait tabs, and whether it has a parent is how the code knows if the list is in
 * place. Listeners added in opened are taken off in closed, while the tab objects made in build
 * stay for the next opening.
 */
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "game/Config.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"
#include "game/view/ui/active/partnerFrame/PartnerList.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitEquipFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitHarvestFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

// The order must follow the Tab enum, which starts at 1: TABS[type - 1] is the button of a type,
// so TRAIT_EQUIP, 3, is at index 2.
constexpr std::string_view TABS[] = {"partnerTagBtn", "trainTagBtn", "traitEquipBtn", "traitHarvestBtn"};

}  // namespace

std::string PartnerMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

PartnerMainFrame::PartnerMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), SKIN) {
    load();
}

// touch_ is made in build, so it is still null when the window goes before that has run.
PartnerMainFrame::~PartnerMainFrame() {
    if (touch_) touch_->stop();
}

std::shared_ptr<rt::MovieClip> PartnerMainFrame::tabClip(std::string_view name) const {
    return skin_ ? skin_->getChild<rt::MovieClip>(name) : nullptr;
}

void PartnerMainFrame::build() {
    skin_->setMouseEnabled(false);
    // With its children out of the way a tap reports helpBtn itself, the name onClick compares.
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    for (std::string_view tab : TABS) {
        if (auto clip = tabClip(tab)) {
            clip->gotoAndStop(tab == flagTagBtn ? 2 : 1);
            // A tap lands on the inner button of the same name.
            clip->setMouseEnabled(false);
        }
    }
    partnerList_ = std::make_shared<PartnerList>(skin_->getChild<rt::DisplayObjectContainer>("roleList"));
    // All four tabs work on the window's own skin, so the one being left has to be hidden before
    // another is shown.
    partnerFrame_ = std::make_shared<PartnerFrame>(skin_);
    trainFrame_ = std::make_shared<TrainFrame>(skin_);
    traitEquipFrame_ = std::make_shared<PartnerTraitEquipFrame>(skin_);
    traitHarvestFrame_ = std::make_shared<PartnerTraitHarvestFrame>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerMainFrame::onClick));
}

void PartnerMainFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &PartnerMainFrame::drawLocks));
    EventManager::addEventListener(PartnerData::CHECK_CLEAN_PARTNER_LIST_PREVTILE,
                                   rt::listener(this, &PartnerMainFrame::onCleanPrevTile));
    host.addChild(skin_);
    touch_->start();
    // Passing 0 asks for the general redraw, as no function has just opened.
    drawLocks(0);
    HelpLight::placeOnce(SKIN, *skin_, isLight, lightMc);
    // The window may have been closed on a trait tab, which leaves the list's skin detached.
    // Putting it back before switchTab also keeps switchTab from calling the list's show a second
    // time.
    if (const auto& list = partnerList_->skin(); list && !list->parent()) skin_->addChild(list);
    partnerList_->show();
    // switchTab reads iType_, so it is set first. flagTagBtn still names the tab the window was
    // last closed on: after closing on training, switchTab puts trainTagBtn back to frame 1 and
    // partnerTagBtn to frame 2.
    iType_ = PARTNER;
    switchTab("partnerTagBtn");
}

void PartnerMainFrame::closed() {
    removeLight();
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &PartnerMainFrame::drawLocks));
    EventManager::removeEventListener(PartnerData::CHECK_CLEAN_PARTNER_LIST_PREVTILE,
                                      rt::listener(this, &PartnerMainFrame::onCleanPrevTile));
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    // Each tab is hidden whichever one was showing; iType_ and flagTagBtn keep their values until
    // the next opening.
    partnerFrame_->hide();
    trainFrame_->hide();
    traitEquipFrame_->hide();
    traitHarvestFrame_->hide();
    partnerList_->hide();
}

void PartnerMainFrame::align() {
    // The tabs are made in build from the skin, so this guard also stands for partnerFrame_.
    if (!skin_) return;
    centre(skin_);
    partnerFrame_->align();
}

void PartnerMainFrame::hideTab(int type) {
    switch (type) {
        case PARTNER:
            partnerFrame_->hide();
            break;
        case TRAIN:
            trainFrame_->hide();
            break;
        case TRAIT_EQUIP:
            traitEquipFrame_->hide();
            break;
        case TRAIT_HARVEST:
            traitHarvestFrame_->hide();
            break;
        default:
            break;
    }
}

// iType_ names the tab to show; flagTagBtn still names the one shown.
void PartnerMainFrame::switchTab(const std::string& target) {
    // Choosing the tab already shown leaves the marks alone, but the tab is still hidden and shown
    // again below.
    if (target != flagTagBtn) {
        if (auto clip = tabClip(flagTagBtn)) clip->gotoAndStop(1);
        if (auto clip = tabClip(target)) clip->gotoAndStop(2);
    }
    // iType_ already holds the new tab, so the old type is found by its button name. Going from
    // partner to training, flagTagBtn is "partnerTagBtn" and iType_ is 2: type 1 matches and is
    // hidden, then the training tab is shown.
    for (int type = PARTNER; type <= TRAIT_HARVEST; ++type)
        if (TABS[type - 1] == flagTagBtn) hideTab(type);
    auto& list = partnerList_;
    if (iType_ == TRAIT_HARVEST) {
        list->hide();
        // Detaching the skin, beyond hiding the list, is what the parent test in the last branch
        // relies on to bring it back.
        if (list->skin() && list->skin()->parent()) list->skin()->parent()->removeChild(list->skin().get());
        traitHarvestFrame_->show();
    } else if (iType_ == TRAIT_EQUIP) {
        list->hide();
        if (list->skin() && list->skin()->parent()) list->skin()->parent()->removeChild(list->skin().get());
        // The trait tab starts from the partner selected in the list, which the list keeps while
        // its skin is detached.
        traitEquipFrame_->show(list->getClickPartnerInfo());
    } else {
        // Between the partner and training tabs the list stays attached, so it is not shown anew.
        if (list->skin() && !list->skin()->parent()) {
            skin_->addChild(list->skin());
            list->show();
        }
        // The partner last chosen on the trait tab comes back with the list.
        const auto vo = traitEquipFrame_->getClickPartnerInfo();
        list->setMateSelect(vo);
        if (iType_ == PARTNER)
            partnerFrame_->show(vo);
        else
            trainFrame_->show(vo);
    }
    // Moved last, because the frame change and the hiding above both need the old name.
    flagTagBtn = target;
}

// Runs on opening and on each FunOpenData::OPEN event, whose value is compared with a function id.
// The clip and the button inside it share one name, hence the two lookups with the same string;
// either may be missing.
void PartnerMainFrame::drawLocks(const rt::Value& funId) {
    auto grey = [&](std::string_view tab, int fun) {
        auto clip = tabClip(tab);
        auto btn = clip ? clip->getChild<TouchBtn>(tab) : nullptr;
        if (btn) btn->setDisable(!FunOpenData::isOpen(fun));
    };
    grey("traitEquipBtn", FunOpenConfig::MATE_EQUIP_EQUIP);
    grey("traitHarvestBtn", FunOpenConfig::MATE_TRAIT_HARVEST);
    // The skin decides the training tab's look until its function opens
    // while the window is shown.
    if (funId.toInt() == FunOpenConfig::PARTNER_TRAIN) grey("trainTagBtn", FunOpenConfig::PARTNER_TRAIN);
}

// Names that match no branch do nothing. The gate is asked before iType_ changes, so a refused tap
// leaves iType_ and flagTagBtn agreeing on the tab still shown.
void PartnerMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        showHelp();
    } else if (name == "partnerTagBtn") {
        iType_ = PARTNER;
        switchTab(name);
    } else if (name == "trainTagBtn") {
        if (!PartnerFunGate::pass(FunOpenConfig::PARTNER_TRAIN)) return;
        iType_ = TRAIN;
        switchTab(name);
    } else if (name == "traitEquipBtn") {
        if (!PartnerFunGate::pass(FunOpenConfig::MATE_EQUIP_EQUIP)) return;
        iType_ = TRAIT_EQUIP;
        switchTab(name);
    } else if (name == "traitHarvestBtn") {
        if (!PartnerFunGate::pass(FunOpenConfig::MATE_TRAIT_HARVEST)) return;
        iType_ = TRAIT_HARVEST;
        switchTab(name);
    }
}

void PartnerMainFrame::showHelp() {
    const int id = iType_ == PARTNER ? HELP_PARTNER : HELP_OTHER;
    // When the popup layer returns nothing, or another kind of frame, the cast gives null and only
    // the button and the light are handled.
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(id);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

// May be called repeatedly: both the help button and closed come here, and after the first call
// lightMc is null.
void PartnerMainFrame::removeLight() {
    if (!lightMc) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc)) clip->stop();
    if (auto* owner = lightMc->parent()) owner->removeChild(lightMc.get());
    lightMc.reset();
}

void PartnerMainFrame::onCleanPrevTile(const rt::Value& vo) {
    partnerList_->cleanPrevTile(vo.native<PartnerVO>());
}
