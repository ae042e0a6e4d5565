#include "game/view/system/SystemNotice.h"

#include <algorithm>

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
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
    ViewManager::ALL_LAYER->addChild(skin_);
    txt_->setHtmlText(str);
    UiConfig::setTextFont(*txt_);
    txt_->setWidth(txt_->textWidth() + 10);
    // In from the strip's right edge, out past its left.
    txtMc_->setX(bandWidth_);
    QvTween::to(txtMc_, scrollTime, {{"x", -txtMc_->width() - 20}}, rt::listener([](const rt::Value&) {
                    if (instance_) instance_->onScrollEnd();
                }));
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
    if (!instance_) return;
    QvTween::del(instance_->txtMc_);
    if (auto* parent = instance_->skin_->parent()) parent->removeChild(instance_->skin_.get());
    instance_.reset();
}
