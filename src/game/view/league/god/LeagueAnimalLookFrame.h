#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueAnimalLookAttrFrame;
class LeagueAnimalLookSkillFrame;
class LeagueAnimalVO;
class PopupSkinLoad;
class Touch;
// A guardian animal's attributes and skills, in two tabs. It shows the
// record as it was when it was opened and does not follow later changes;
// every opening starts on the attributes.
class LeagueAnimalLookFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.leagueAnimal.AnimalLookFrame";
    static constexpr int attrBtn = 1;
    static constexpr int skillBtn = 2;

    explicit LeagueAnimalLookFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueAnimalLookFrame() override;

    // Keeps vo and shows the popup.
    static void showLookInfo(std::shared_ptr<LeagueAnimalVO> vo);
    static const std::shared_ptr<LeagueAnimalVO>& shownVo() { return vo_; }

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    int tab() const { return tab_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);
    void select(int tab);
    void tabLook(int tab, int frame);

    static inline std::shared_ptr<LeagueAnimalVO> vo_;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<LeagueAnimalLookAttrFrame> attr_;
    std::shared_ptr<LeagueAnimalLookSkillFrame> skill_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    int tab_ = attrBtn;
    bool showing_ = false;
    bool shown_ = false;
};
