/*
 * Lists the shares held in FriendData and takes them all with one request. The constructor builds
 * the skin, places it and shows it at once; from then on each share event redraws the rows through
 * update(). listening_ records whether the event listener is registered, so that show(), hide()
 * and the destructor keep it in step. Closing by button or after a successful take goes through
 * PopupLayer, not through hide() directly.
 */
#include "game/view/ui/popup/team/TeamSharePopup.h"

#include <algorithm>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/data/vo/TeamShareVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

void setText(rt::DisplayObjectContainer& row, std::string_view name, const std::string& text) {
    auto field = row.getChild<rt::TextField>(name);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

}  // namespace

TeamSharePopup::TeamSharePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    // Without a skin, cover_ and touch_ stay null too. The other methods test skin_ before they
    // use either, and the destructor tests touch_ itself.
    if (!skin_) return;
    skin_->setName("shareMc");
    cover_ = std::make_shared<rt::Shape>();
    // Index 0 puts the cover beneath the rest of the skin, so the buttons still get their taps.
    skin_->addChildAt(cover_, 0);
    for (int i = 0; i < ROWS; ++i)
        if (auto row = skin_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)))
            row->setMouseChildren(false);
    // With their children switched off the buttons themselves become the click target. onClick()
    // depends on this, as it compares only the target's own name and doesn't climb through the
    // parents.
    for (std::string_view name : {"closeBtn", "strenBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TeamSharePopup::onClick));
    align();
    show();
}

TeamSharePopup::~TeamSharePopup() {
    if (touch_) touch_->stop();
    if (listening_)
        EventManager::removeEventListener(FriendData::UPDATE_SHARE_EVENT,
                                          rt::listener(this, &TeamSharePopup::onShares));
}

void TeamSharePopup::show() {
    auto parent = parent_.lock();
    // The parent is held weakly; once it is gone, show() does nothing.
    if (!skin_ || !parent) return;
    parent->addChild(skin_);
    touch_->start();
    // The constructor has already called show(), so a second call without a hide() between them
    // must not register the listener again.
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(FriendData::UPDATE_SHARE_EVENT,
                                       rt::listener(this, &TeamSharePopup::onShares));
    }
    update();
}

void TeamSharePopup::hide() {
    // Comes before the parent test, so the listener is removed even if the skin has already left
    // the display.
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(FriendData::UPDATE_SHARE_EVENT,
                                          rt::listener(this, &TeamSharePopup::onShares));
    }
    if (!skin_ || !skin_->parent()) return;
    skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

// The transparent cover over the whole stage takes every touch around the
// popup.
void TeamSharePopup::align() {
    if (!skin_) return;
    // The skin's origin sits at the stage centre, so the cover is drawn from negative coordinates.
    // The extra unit makes up for the half lost on odd sizes: at a width of 961, x is 480 and the
    // cover runs from -1 to 962 on the stage.
    const int x = StageManager::width >> 1, y = StageManager::height >> 1;
    skin_->setX(x);
    skin_->setY(y);
    rt::Graphics& g = cover_->graphics();
    // Clearing first keeps repeated calls from piling up rectangles of older stage sizes.
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(-x - 1, -y - 1, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
}

void TeamSharePopup::update() {
    if (!skin_) return;
    std::vector<std::shared_ptr<TeamShareVO>> shares;
    for (const auto& [uid, share] : FriendData::shareData)
        if (share) shares.push_back(share);
    // Sorting gives each sharer a steady place between updates. When there are more shares than
    // rows, those with the lowest uids are shown.
    std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a->uid < b->uid; });
    for (int i = 0; i < ROWS; ++i) {
        auto row = skin_->getChild<rt::MovieClip>("tile_" + std::to_string(i));
        if (!row) continue;
        // With two shares, rows 2 and 3 go back to frame 1, which also clears rows that an earlier
        // update had filled.
        if (static_cast<size_t>(i) >= shares.size()) {
            row->gotoAndStop(1);
            continue;
        }
        // The frame is switched before the lookups below, so that they find the fields of the
        // filled row.
        row->gotoAndStop(2);
        const TeamShareVO& share = *shares[static_cast<size_t>(i)];
        auto mate = FriendData::dataUidKey.find(share.uid);
        // The conditional yields a temporary whose life the reference extends, so role stays valid
        // for the whole row. It is null for an unknown uid or an entry without data.
        const auto& role =
            mate != FriendData::dataUidKey.end() && mate->second ? mate->second->baseRole : nullptr;
        setText(*row, "nameTxt", role ? role->name : std::string());
        setText(*row, "lvTxt",
                role ? std::to_string(role->lv) + LanguageConfig::getMsg(MSG_LEVEL) : std::string());
        setText(*row, "goldTxt", std::to_string(share.gold));
        setText(*row, "learnTxt", std::to_string(share.learn));
        setText(*row, "expTxt", std::to_string(share.exp));
        auto holder = row->getChild<rt::DisplayObjectContainer>("roleMc");
        if (auto portrait = holder ? holder->getChild<rt::MovieClip>("roleMc") : nullptr) {
            // The portrait is hidden without a role, since the row may still show the figure of an
            // earlier sharer. styleId serves directly as the frame number.
            portrait->setVisible(role != nullptr);
            if (role) portrait->gotoAndStop(role->styleId);
        }
    }
}

void TeamSharePopup::onShares(const rt::Value&) {
    update();
}

void TeamSharePopup::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() == "strenBtn") take();
    if (object->name() == "closeBtn") PopupLayer::hide(FrameClass::of<TeamSharePopup>());
}

void TeamSharePopup::take() {
    // The reply acts only if end() returns true. The callback captures no pointer to the popup, so
    // it can arrive after the popup is gone.
    auto end = BusyReply::begin();
    FriendData::getShare([end] {
        if (!end()) return;
        PopupLayer::hide(FrameClass::of<TeamSharePopup>());
        Message::show(LanguageConfig::getMsg(MSG_TAKEN));
    });
}
