#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;

// A popup of the world boss movie, centred on the stage over a stage-wide
// backdrop that takes the touches meant for the screen below. Its skin is
// loaded once; when it is in, its taps are wired, the subclass binds its
// parts and the popup shows. Without a skin it stays empty, so no backdrop
// ever traps the player.
class BossPopup : public rt::Object, public IChildFrame {
public:
    ~BossPopup() override;

    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

protected:
    explicit BossPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    // Called from the subclass's constructor, so a skin already cached
    // reaches the subclass's own hooks.
    void loadSkin(std::string_view skinClass);
    // The skin is in: bind its parts. The popup shows right after.
    virtual void onSkinIn() {}
    virtual void onClick(const rt::Value& target) = 0;
    // Backdrop and skin on top of the parent, taps on; false while there is
    // no parent or no skin.
    bool putOn();
    // Both off the screen, taps off.
    void takeOff();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);

    PopupCover cover_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
