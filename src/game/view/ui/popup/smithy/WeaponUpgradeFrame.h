#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class EquMakeTableVO;
class EquVO;
class ItemVO;
class PopupSkinLoad;

// The weapon upgrade popup that a weapon drawing used in the bag opens: the
// base weapon and the material the drawing consumes below, the weapon it
// makes above (a copy of the base with the new kind, so strengthen level,
// quality and gems carry over), and the upgrade button that uses the
// drawing. The drawing is the item the bag's tooltip showed last.
class WeaponUpgradeFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.WeaponUpgradeMc";
    static constexpr std::string_view SKIN_FILE = "weaponUpgrade.skn";
    static constexpr int MSG_NO_MATERIAL = 1197;
    static constexpr int MSG_NO_WEAPON = 1198;
    static constexpr int MSG_MADE = 1199;
    static constexpr int MSG_FAILED = 1200;
    static constexpr int MSG_USE = 99998;

    explicit WeaponUpgradeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~WeaponUpgradeFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    void update();
    void upgrade();

    static std::string skinUrl();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<EquVO>& preview() const { return preview_; }
    const std::shared_ptr<EquVO>& base() const { return base_; }
    bool effectPlaying() const { return effect_ != nullptr; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);
    void onTipsHide(const rt::Value&);
    void onEffectFrame(const rt::Value&);
    void showTips(const std::shared_ptr<rt::Object>& record, const std::shared_ptr<rt::DisplayObject>& at);
    void placeIcons();
    void playEffect();
    void close();

    PopupCover cover_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::unique_ptr<BaseIcon> upIcon_;
    std::unique_ptr<BaseIcon> leftIcon_;
    std::unique_ptr<BaseIcon> rightIcon_;
    std::shared_ptr<rt::MovieClip> effect_;
    const EquMakeTableVO* row_ = nullptr;
    std::shared_ptr<ItemVO> drawing_;
    std::shared_ptr<EquVO> base_;
    std::shared_ptr<EquVO> preview_;
    std::shared_ptr<ItemVO> material_;
};
