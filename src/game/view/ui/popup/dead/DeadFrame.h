#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class TouchList;

// The advice after a lost fight: up to three ways to grow stronger, each
// with a button that opens the screen where it can be followed. Shown only
// when some advice applies (showDeadInfo); each showing asks afresh.
class DeadFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.DeadMc";

    explicit DeadFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~DeadFrame() override;

    static std::string skinUrl();
    // The popup, when some advice applies; false when none does.
    static bool showDeadInfo();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    // Opens the screen of an advice, as its button does.
    static void openAdvice(int id);

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
