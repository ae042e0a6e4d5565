#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class ItemFrame;
class ItemTips;
class RoleFrame;
class AttrbuteFrame;
class RealmFrame;

// The bag window: the item grid on one side and one of three left panels
// (role, attributes, realm) chosen by tabs; the player's silver and ingots;
// tidy, help and close. Opened by "ui_active_open" with its class; one
// instance lives for the process, built when its skin movie has loaded and
// afterwards hidden and shown. Every opening starts on the role panel; a
// caller that wants another calls showOtherFrame after opening it. The
// tutorial waits for "bagFrame_is_ok", sent at the end of every show.
class BagFrame : public ActiveClipFrame {
public:
    static constexpr EventName BAG_FRAME_IS_SHOW = "bagFrame_is_ok";
    static constexpr std::string_view SKIN = "asset.ui.active.ItemMc";
    static constexpr std::string_view SKIN_FILE = "bag.skn";
    static constexpr int REALM_FUN = 10603;

    static inline std::shared_ptr<ItemTips> itemTips;
    static inline bool isBagOk = false;

    explicit BagFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~BagFrame() override;

    // "role", "attr" or "realm".
    void showOtherFrame(std::string_view str);
    void BagTidy();

    static std::string skinUrl();

    const std::shared_ptr<ItemFrame>& itemFrame() const { return itemFrame_; }
    const std::shared_ptr<RoleFrame>& roleFrame() const { return roleFrame_; }
    const std::shared_ptr<AttrbuteFrame>& attrbuteFrame() const { return attrbuteFrame_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }
    // The help button's glow; null before it was first made.
    const std::shared_ptr<rt::DisplayObject>& helpLight() const { return lightMc; }
    // The panel shown: "role", "attr" or "realm".
    std::string selectedPanel() const;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void select(const std::shared_ptr<rt::DisplayObject>& innerBtn);
    void showHelp();
    void removeLight();
    void writeMoney(const rt::Value& = {});
    void onFunOpen(const rt::Value& id);
    void attachRealmTab(bool on);

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<ItemFrame> itemFrame_;
    std::shared_ptr<RoleFrame> roleFrame_;
    std::shared_ptr<AttrbuteFrame> attrbuteFrame_;
    std::shared_ptr<RealmFrame> realmFrame_;
    std::shared_ptr<rt::MovieClip> leftSelectBtn;
    std::shared_ptr<IChildFrame> leftSelectFrame;
    std::shared_ptr<rt::DisplayObject> realmTab_;
    std::shared_ptr<rt::DisplayObject> lightMc;
    bool isLight = true;
    bool built_ = false;
    bool listeningFun_ = false;
    std::string gotoFrameStr;
};
