#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The elder's dialog in the player's own region: the way to the elder
// window (once the daily tasks are open), to the rank window, and the
// teleport to the public region, which other screens borrow.
class ElderDialogFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.NpcDialogMc";
    static constexpr int PORTRAIT = 5020103;
    static constexpr int DAILY_TASK_FUN = 21002;
    static constexpr int FLY_SCROLL = 91001;
    static constexpr int NO_MEANS_MSG = 1167;
    static constexpr double LOADING_MS = 2000;

    // The silver the teleport needs without a flying scroll; row 36 of the
    // server's price table sets it after login.
    static inline int money = 0;

    // Teleports to the public region behind the loading screen; callBack
    // runs when the loading screen goes. Without a scroll or enough silver
    // only the notice shows, and the answer is false.
    static bool butterflyTp(std::function<void()> callBack = nullptr);

    explicit ElderDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

protected:
    void draw() override;
    void clean() override;
    bool onButton(std::string_view name) override;
    void close() override;

private:
    void onFunOpen(const rt::Value& id);
    void setDailyTaskBtn();
};
