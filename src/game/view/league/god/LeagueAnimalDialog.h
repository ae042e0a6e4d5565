#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FrameClass;
class LeagueAnimalVO;
class PopupSkinLoad;
class RoleIconWithName;
class Touch;
// The dialog of one of the guild's four guardian animals on the station: its
// portrait, name, description, level, health and experience, and what a
// member may do with it: tame it by fighting it while it is wild, or, once
// tamed, feed and treat it within today's allowance; it also opens the
// animal's attributes and skills. Each animal is a subclass that names its
// type, name, portrait and popup class. They are given to the constructor
// rather than asked of the subclass, because a skin movie loaded already
// makes the dialog show itself while it is still being constructed.
//
// The server answers a feed or a treatment with the counts only; the new
// level, health and experience arrive as the animal's own record and redraw
// the bars while the dialog is shown.
class LeagueAnimalDialog : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.leagueAnimal.AnimalDialogMc";
    static constexpr int NOT_OPEN_MSG = 406;
    static constexpr int FIGHTING_MSG = 407;
    static constexpr int NO_TREAT_LEFT_MSG = 408;
    static constexpr int HP_FULL_MSG = 409;
    static constexpr int TREATED_MSG = 410;
    static constexpr int NO_MEDICINE_MSG = 411;
    static constexpr int NO_FEED_LEFT_MSG = 412;
    static constexpr int EXP_FULL_MSG = 413;
    static constexpr int FED_MSG = 414;
    static constexpr int NO_FOOD_MSG = 415;
    static constexpr int TREAT_LABEL_MSG = 416;
    static constexpr int TIMES_MSG = 417;
    static constexpr int FEED_LABEL_MSG = 418;
    static constexpr int LEVEL_MSG = 99999;

    // What tells the four animals apart.
    struct Animal {
        int type;
        int nameMsg;
        int portrait;
        std::shared_ptr<FrameClass> cls;
    };

    LeagueAnimalDialog(const std::shared_ptr<rt::DisplayObjectContainer>& parent, Animal animal);
    ~LeagueAnimalDialog() override;

    static std::string skinUrl();
    // "疗伤（" count "次）" and "喂养（" count "次）".
    static std::string treatLabel(int left);
    static std::string feedLabel(int left);
    // The experience that fills the bar at the animal's level, 0 without a
    // table row.
    static int expOfLevel(const LeagueAnimalVO& vo);

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<LeagueAnimalVO>& animal() const { return animalVo; }
    bool isShowing() const { return shown_; }

protected:
    // Sets c, reads the animal of this type and writes its name and text.
    void getAnimalInfo();
    // Shows the animal's portrait.
    void getAnimalIcon();

    const Animal animal_;
    std::shared_ptr<LeagueAnimalVO> animalVo;
    std::shared_ptr<FrameClass> c;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);
    void onAnimalUpdate(const rt::Value&);
    void updateAnimalInfo();
    void updateAnimalFoodAndDrug();
    void close();
    void tame();
    void treat();
    void feed();
    // Sends through send behind the busy indicator; the counts are redrawn
    // when the reply has come.
    void request(int msg, const std::function<void(std::function<void()>)>& send);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> funMc_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<RoleIconWithName> role_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::function<bool()> busy_;
    BaseProgressBar hpBar_;
    BaseProgressBar expBar_;
    bool showing_ = false;
    bool shown_ = false;
};
