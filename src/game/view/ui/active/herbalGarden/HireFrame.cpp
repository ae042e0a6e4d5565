/*
 * Shows the hiring popup over a dimming cover and switches it between the offers and the friends'
 * log. show attaches cover and skin and opens the hire tab; hide undoes this and clears the
 * offers, whether called directly, by the close button or through the HIDE event. The log is
 * requested anew each time its tab is opened and is written as HTML when the answer arrives. Taps
 * are resolved by instance name, climbing from the tapped object.
 */
#include "game/view/ui/active/herbalGarden/HireFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/table/FarmerTable.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/herbalGarden/FarmerFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double DIM = 0.4;

// The text goes in as it is, so text from outside must be escaped by the caller, as logLine does
// with the name.
std::string font(std::string_view colour, std::string_view text) {
    return "<FONT COLOR=\"" + std::string(colour) + "\" LETTERSPACING=\"2\">" + std::string(text) + "</FONT>";
}

}  // namespace

HireFrame::HireFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Created ahead of the skin test because align draws on the cover even when there is no skin.
    // In that case the offers and touch_ stay null, which is why hide tests them.
    cover_ = std::make_shared<rt::Sprite>();
    if (!skin_) return;
    skin_->setName("hireMc");
    auto list = skin_->getChild<rt::DisplayObjectContainer>("roleListMc");
    // Offers count from 1 and slots from 0: roleMc2 becomes offer 2 in offers_[1].
    for (int n = 1; n <= 3; ++n)
        offers_[n - 1] = std::make_unique<FarmerFrame>(
            list ? list->getChild<rt::DisplayObjectContainer>("roleMc" + std::to_string(n)) : nullptr, n);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HireFrame::onClick));
    align();
}

HireFrame::~HireFrame() {
    EventManager::removeEventListener(HIDE, rt::listener(this, &HireFrame::onHide));
    if (touch_) touch_->stop();
}

bool HireFrame::isShow() const {
    return skin_ && skin_->parent();
}

void HireFrame::show(bool) {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    EventManager::addEventListener(HIDE, rt::listener(this, &HireFrame::onHide));
    touch_->start();
    align();
    // The cover goes in first so that it lies under the popup.
    parent->addChild(cover_);
    parent->addChild(skin_);
    hireTab();
}

// May be called while the popup is off, as the garden window does on closing.
void HireFrame::hide(bool) {
    EventManager::removeEventListener(HIDE, rt::listener(this, &HireFrame::onHide));
    if (touch_) touch_->stop();
    if (isShow()) {
        skin_->parent()->removeChild(skin_.get());
        if (cover_->parent()) cover_->parent()->removeChild(cover_.get());
    }
    for (const auto& offer : offers_)
        if (offer) offer->clear();
}

void HireFrame::onHide(const rt::Value&) {
    hide();
}

void HireFrame::align() {
    StageCover::draw(*cover_, DIM);
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void HireFrame::hireTab() {
    logTab_ = false;
    const auto row = FarmerTable::getVO(HerbalGardenData::farmerQuality, HerbalGardenData::farmerLv);
    for (const auto& offer : offers_)
        if (offer) offer->update(row);
    // Frame 2 marks the tab that is open and frame 1 the other; logTab sets them the other way
    // round.
    if (auto tab = skin_->getChild<rt::MovieClip>("hireTagBtn")) tab->gotoAndStop(2);
    if (auto tab = skin_->getChild<rt::MovieClip>("logTagBtn")) tab->gotoAndStop(1);
    if (auto view = skin_->getChild<rt::DisplayObject>("logMc")) view->setVisible(false);
    if (auto view = skin_->getChild<rt::DisplayObject>("roleListMc")) view->setVisible(true);
}

// An entry is kind, name and an optional number. For kind 4 with 12, the event is the STOLE_MSG
// text, then 12, then the HERBS_MSG text. An entry with fewer than two fields gives an empty line,
// which logTab skips; an unknown kind still shows the name.
std::string HireFrame::logLine(const rt::Value& entry) {
    if (!entry.isArray() || entry.size() < 2) return {};
    const int kind = entry[0].toInt();
    std::string event;
    if (kind == 4)
        event = LanguageConfig::getMsg(STOLE_MSG);
    else if (kind == 5)
        event = LanguageConfig::getMsg(HELPED_MSG) + "+1";
    else if (kind == 6)
        event = LanguageConfig::getMsg(WATERED_MSG) + "+1";
    if (entry.size() > 2) event += std::to_string(entry[2].toInt()) + LanguageConfig::getMsg(HERBS_MSG);
    // The line ends up in setHtmlText, so a name containing < would otherwise be read as markup.
    return font("#5CB3F2", StringUtil::escapeHtml(entry[1].toString())) + "  " + font("#FFFFFF", event);
}

void HireFrame::logTab() {
    logTab_ = true;
    if (auto tab = skin_->getChild<rt::MovieClip>("hireTagBtn")) tab->gotoAndStop(1);
    if (auto tab = skin_->getChild<rt::MovieClip>("logTagBtn")) tab->gotoAndStop(2);
    if (auto view = skin_->getChild<rt::DisplayObject>("roleListMc")) view->setVisible(false);
    auto view = skin_->getChild<rt::DisplayObjectContainer>("logMc");
    if (!view) return;
    view->setVisible(true);
    // Only the text field is captured, and weakly, so an answer that arrives after the popup is
    // gone does nothing.
    std::weak_ptr<rt::TextField> weak = view->getChild<rt::TextField>("txt");
    HerbalGardenData::getLogInfo([weak](const rt::Value& log) {
        auto txt = weak.lock();
        if (!txt) return;
        std::string text;
        // An answer that is not an array skips the loop and leaves the text empty, which wipes the
        // log shown before.
        for (size_t i = 0; log.isArray() && i < log.size(); ++i) {
            const std::string line = logLine(log[i]);
            if (line.empty()) continue;
            if (!text.empty()) text += "<BR>";
            text += line;
        }
        txt->setHtmlText(text);
        UiConfig::setTextFont(*txt);
        // Scrolls to the last line; this has to follow the text, since maxScrollV depends on it.
        txt->setScrollV(txt->maxScrollV());
    });
}

void HireFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return hide();
        if (name == "hireTagBtn") return hireTab();
        if (name == "logTagBtn") return logTab();
        // The hire buttons share one name, so the parent tells the offer: in roleMc2 the character
        // at index 6 gives 2. offer returns null outside 1 to 3, so another digit does nothing.
        if (name == "hireBtn" && at->parent()) {
            const std::string& offerName = at->parent()->name();
            if (offerName.size() == 7 && offerName.rfind("roleMc", 0) == 0)
                if (auto* offer = this->offer(offerName[6] - '0')) offer->hire();
            return;
        }
    }
}
