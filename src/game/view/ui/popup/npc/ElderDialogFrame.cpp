/*
 * Handles the elder's three buttons and the teleport to the public region. setDailyTaskBtn() sets
 * the daily task button at each show and again when FunOpenData reports that function; draw() adds
 * the listener for this and clean() removes it, which ties it to the time between show and hide.
 * butterflyTp() is static and uses no dialog object, so its chain of server answer, loading screen
 * and callback goes on after the dialog has closed.
 */
#include "game/view/ui/popup/npc/ElderDialogFrame.h"

#include "engine/event/EventManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/map/RegData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/elder/ElderFrame.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int PUBLIC_REGION_OWNER = 0;

}  // namespace

// The skin class comes from the elder window's own movie, so the dialog and that window share one
// URL.
ElderDialogFrame::ElderDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), ElderFrame::URL(), std::string(CLASS_NAME), PORTRAIT) {
    load();
}

bool ElderDialogFrame::butterflyTp(std::function<void()> callBack) {
    SmallLoading::show(0);
    // Either means is enough: with one scroll the purse does not matter, and without a scroll a
    // purse exactly equal to money still passes.
    if (ItemData::getItemNum(FLY_SCROLL) < 1 && PlayerData::gold() < money) {
        SmallLoading::hide();
        Message::show(LanguageConfig::getMsg(NO_MEANS_MSG));
        return false;
    }
    // The answer's result is not read: the loading screen runs in any case.
    RegData::transport(PUBLIC_REGION_OWNER, [callBack = std::move(callBack)](int) {
        // The small indicator covers the wait for the answer and then gives way to the loading
        // screen, which runs for LOADING_MS, two seconds.
        SmallLoading::hide();
        BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
        BigProgress::virtualProgress(LOADING_MS, rt::listener([callBack] {
                                         // Hidden before the callback, so that whatever the caller
                                         // does next happens with the loading screen gone.
                                         BigProgress::hide();
                                         if (callBack) callBack();
                                     }));
    });
    return true;
}

void ElderDialogFrame::draw() {
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &ElderDialogFrame::onFunOpen));
    setDailyTaskBtn();
}

void ElderDialogFrame::clean() {
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &ElderDialogFrame::onFunOpen));
}

void ElderDialogFrame::onFunOpen(const rt::Value& id) {
    // The event carries the id of the function concerned, and other ids do not affect this button.
    if (id.toInt() == DAILY_TASK_FUN) setDailyTaskBtn();
}

void ElderDialogFrame::setDailyTaskBtn() {
    if (auto btn = skin->getChild<TouchBtn>("dailyTaskBtn"))
        btn->setDisable(!FunOpenData::isOpen(DAILY_TASK_FUN));
}

bool ElderDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        // The result is not read: the dialog closes even when the means are lacking, and the
        // notice then tells the player why.
        butterflyTp();
        close();
        return true;
    }
    if (name == "dailyTaskBtn") {
        // Tested again at the tap, so a tap that arrives while the function is locked brings the
        // lock notice instead of the window.
        if (!FunOpenData::isOpen(DAILY_TASK_FUN)) {
            FunLockToast::show(DAILY_TASK_FUN);
            return true;
        }
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<ElderFrame>());
        close();
        return true;
    }
    if (name == "rankBtn") {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<RankFrame>());
        close();
        return true;
    }
    return false;
}

void ElderDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<ElderDialogFrame>());
}
