#include "game/view/ui/fixed/fastTask/FastTaskMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "game/view/ui/fixed/fastTask/FastTask.h"
#include "game/view/ui/fixed/fastTask/FastTaskList.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/io/Log.h"

std::string FastTaskMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "fastTask.skn";
}

FastTaskMainFrame::FastTaskMainFrame(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    SmallLoading::show(0);
    // A movie already in answers inside load.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()),
                                   rt::listener(this, &FastTaskMainFrame::onSkin));
    UiLoader::load(skinUrl());
}

FastTaskMainFrame::~FastTaskMainFrame() {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &FastTaskMainFrame::onSkin));
    if (waiting_) SmallLoading::hide();
    listen(false);
}

void FastTaskMainFrame::onSkin(const rt::Value& ok) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &FastTaskMainFrame::onSkin));
    waiting_ = false;
    SmallLoading::hide();
    if (!ok.toBool()) {
        rt::log("ui", "the quick task tracker's skin did not load; the tracker stays off the screen");
        return;
    }
    list = std::make_shared<FastTaskList>(*parent_);
    strip = std::make_shared<FastTask>(*parent_);
    listIsCurrent = true;
    align();
    // The fixed layer may have started or stopped the display meanwhile.
    if (showing_) {
        listen(true);
        showCurrent();
    }
}

void FastTaskMainFrame::show() {
    showing_ = true;
    if (!list) return;
    listen(true);
    showCurrent();
}

void FastTaskMainFrame::hide() {
    showing_ = false;
    if (!list) return;
    listen(false);
    list->hide();
    strip->hide();
}

void FastTaskMainFrame::align() {
    if (!list) return;
    list->align();
    strip->align();
}

void FastTaskMainFrame::listen(bool on) {
    auto change = [on](std::string_view type, const rt::Callback& callback) {
        if (on) {
            EventManager::addEventListener(type, callback);
        } else {
            EventManager::removeEventListener(type, callback);
        }
    };
    change(FastTaskList::AFTER_RETRACT, rt::listener(this, &FastTaskMainFrame::onAfterRetract));
    change(MainBar::MAIN_BAR_OPEN_OR_CLOSE, rt::listener(this, &FastTaskMainFrame::onMainBarOpen));
    change(FastTaskList::SHOW_TYPE, rt::listener(this, &FastTaskMainFrame::onShowType));
}

// Only the current look hears the bar, and none does while the host is
// stopped (a window over the display), so the look learns where the bar
// stands now before it slides in: a fan opened before a window and closed
// by it would otherwise keep the tracker out of sight.
void FastTaskMainFrame::showCurrent() {
    auto bar = MainBar::instance.lock();
    const bool barOpen = bar && bar->isOpen;
    if (listIsCurrent) {
        list->setMainBarOpen(barOpen);
        list->show();
    } else {
        strip->setMainBarOpen(barOpen);
        strip->show();
    }
}

void FastTaskMainFrame::onShowType(const rt::Value& fold) {
    if (fold.toBool()) {
        list->showBack();
        return;
    }
    strip->hide();
    listIsCurrent = true;
    showCurrent();
}

void FastTaskMainFrame::onAfterRetract(const rt::Value&) {
    list->hide();
    listIsCurrent = false;
    showCurrent();
}

void FastTaskMainFrame::onMainBarOpen(const rt::Value& open) {
    if (listIsCurrent) {
        list->onMainBarOpenOrClose(open.toBool());
    } else {
        strip->onMainBarOpenOrClose(open.toBool());
    }
}
