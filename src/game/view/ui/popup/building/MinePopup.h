#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MineTableVO;
class PopupSkinLoad;
class RegVO;
class Touch;

// The popup of a mine tapped on the map: who holds it, its level and yield,
// its guard and his strength, what an attack costs and a capture would
// gain; attack, guard and give up. A mine the player guards shows the time
// left of the hold instead. It learns the mine's region from the
// "buildingView_click_vo" that follows the tap.
class MinePopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.MineMc";
    static constexpr int MINE_FUN = 21201;
    static constexpr int FIRST_GUARD_STRENGTH = 800;
    enum View { ATTACK_VIEW = 1, OWN_VIEW = 2 };

    static constexpr int NO_VIT_MSG = 826;
    static constexpr int FULL_MSG = 1150;
    static constexpr int PROTECTED_MSG = 1151;
    static constexpr int TAKEN_MSG = 1156;
    static constexpr int FAILED_MSG = 1157;

    explicit MinePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MinePopup() override;

    static std::string skinUrl();
    // The message of a refused attack's reason.
    static int refusalMsg(int reason);
    // Silver a capture gains after the mine was held since lastAttTime.
    static int captureGain(const MineTableVO& row, int lastAttTime, double nowSeconds);

    void show() override;
    void hide() override;
    void align() override;
    void update();
    void setGuardView(const RegVO& reg);

    int view() const;
    const std::shared_ptr<RegVO>& reg() const { return reg_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClickVo(const rt::Value& building);
    void onClick(const rt::Value& target);
    void onFunOpen(const rt::Value& id);
    void onVit(const rt::Value&);
    void onTime(const rt::Value&);
    void onRegUpdate(const rt::Value&);
    void listenReg(bool on);
    void listenTime(bool on);
    int left() const;
    std::shared_ptr<MineTableVO> row() const;
    void drawFree();
    void drawTitle(const std::string& owner);
    void drawMoney();
    void drawVit();
    void drawGain();
    void gateAttack();
    void resetGuard();
    void lookUp(int uid, std::function<void(const rt::Value&)> answer);
    void write(std::string_view part, const std::string& label, const std::string& value);
    void attack();
    void attackGo();
    void attackEnd(int outcome);
    void guard();
    void giveUp();
    void close();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Sprite> cover_;
    std::shared_ptr<Touch> touch_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<RegVO> reg_;
    std::weak_ptr<RegVO> listened_;
    bool showing_ = false;
    bool attacking_ = false;
    bool drawn_ = false;
    bool timing_ = false;
};
