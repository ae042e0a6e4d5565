/*
 * Asks whether to recharge and, on OK, swaps the current window for the VIP one through
 * ActiveLayer's events.
 */
#include "game/view/ui/active/skill/RechargePrompt.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/tips/NormalWarn.h"

void RechargePrompt::show() {
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(NO_RMB), "，", LanguageConfig::markup(RECHARGE)),
        [](bool ok, std::optional<bool>) {
            if (!ok) return;
            // CLOSE goes out before OPEN so that it applies to the window now showing and not to
            // the VIP window.
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
        });
}
