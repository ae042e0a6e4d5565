#include "game/view/system/SystemNotice.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

SystemNotice::SystemNotice() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin_) skin_ = std::make_shared<rt::Sprite>();
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    auto txtMc = skin_->getChild<rt::DisplayObjectContainer>("txtMc");
    if (!txtMc) {
        // Without its skin the bar still scrolls the text, on a bare strip.
        txtMc = std::make_shared<rt::Sprite>();
        txtMc->setName("txtMc");
        skin_->addChild(txtMc);
    }
    txtMc_ = txtMc;
    txt_ = txtMc->getChild<rt::TextField>("txt");
    if (!txt_) {
        txt_ = std::make_shared<rt::TextField>();
        txt_->setName("txt");
        txtMc->addChild(txt_);
    }
    txt_->setWordWrap(false);
    const int rate = StageManager::frameRate > 0 ? StageManager::frameRate : 30;
    scrollTime = static_cast<int>(1000.0 / rate * 640);
}

void SystemNotice::showNotice(std::string_view str) {
    if (!instance_) {
        instance_ = std::shared_ptr<SystemNotice>(new SystemNotice());
        instance_->align();
        EventManager::addEventListener(ViewManager::SHOW_LAYER, rt::listener(&SystemNotice::onShowLayer));
    }
    instance_->show(str);
}

void SystemNotice::align() {
    bandWidth_ = std::max(0.0, StageManager::width - LEFT - RIGHT);
    // The text is clipped, never stretched: a stretched skin would stretch
    // the glyphs with it.
    skin_->setScrollRect(rt::Rectangle{0, 0, bandWidth_, skin_->height()});
    skin_->setX(LEFT);
    skin_->setY(TOP + std::max(0, (StageManager::height - UiConfig::UI_HEIGHT) / 2));
}

void SystemNotice::show(std::string_view str) {
    // The chat model has queued the new notice already; it comes in turn.
    if (!isEnd) return;
    isEnd = false;
    putOnTheUi();
    txt_->setHtmlText(str);
    UiConfig::setTextFont(*txt_);
    txt_->setWidth(txt_->textWidth() + 10);
    // In from the strip's right edge, out past its left.
    txtMc_->setX(bandWidth_);
    QvTween::to(txtMc_, scrollTime, {{"x", -txtMc_->width() - 20}}, rt::listener([](const rt::Value&) {
                    if (instance_) instance_->onScrollEnd();
                }));
}

// Right above the UI root, so over every window, but under what the top
// root lays over the whole UI: the loading screen, the story's captions and
// chats, the warnings. A notice pushed at the login would otherwise scroll
// over the world's loading and the prologue that follows it.
void SystemNotice::putOnTheUi() {
    auto& top = ViewManager::ALL_LAYER;
    const auto& ui = UiLayer::instance;
    if (skin_->parent() == top.get()) top->removeChild(skin_.get());
    if (ui && ui->parent() == top.get()) {
        top->addChildAt(skin_, top->getChildIndex(ui.get()) + 1);
    } else {
        top->addChild(skin_);
    }
}

// The story's chat and cartoon leave nothing of the UI on the screen; the
// bar goes on scrolling unseen meanwhile and shows again with the UI.
void SystemNotice::onShowLayer(const rt::Value& head) {
    if (!instance_) return;
    const int layer = head.isNumber() ? head.toInt() : 0;
    instance_->skin_->setVisible(layer != ViewManager::CHAT && layer != ViewManager::ONLY_TOP_3D);
}

void SystemNotice::onScrollEnd() {
    isEnd = true;
    auto& list = ChatData::systemNoticList;
    // A queue emptied at a new login while this scrolled has nothing to drop.
    if (!list.empty()) list.erase(list.begin());
    if (!list.empty()) {
        show(list.front());
        return;
    }
    if (auto* parent = skin_->parent()) parent->removeChild(skin_.get());
}

void SystemNotice::reset() {
    EventManager::removeEventListener(ViewManager::SHOW_LAYER, rt::listener(&SystemNotice::onShowLayer));
    if (!instance_) return;
    QvTween::del(instance_->txtMc_);
    if (auto* parent = instance_->skin_->parent()) parent->removeChild(instance_->skin_.get());
    instance_.reset();
}
