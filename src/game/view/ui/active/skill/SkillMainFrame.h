#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/UiUtil.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class SkillStyleFrame;
class SkillListFrame;
class SkillSetFrame;
// The skills window: four tabs over three panels. The style tab
// (SkillStyleFrame) raises the learned skills and their styles, the passive
// and inner-power tabs share one read-only grid (SkillListFrame), the set
// tab fills the six dice seats (SkillSetFrame). A tab whose function is not
// open is taken off the row and the others close up.
//
// Opened by "ui_active_open" with its class (main bar, tasks, links, defeat
// advice, the guide, the idle skill queue); one instance lives for the
// process, built once its skin movie has loaded. Every showing starts on the
// style tab and dispatches "ui_active_open_over" with MY_ID, which starts the
// scripted events keyed to this window. While the set tab's seat popup is up
// (SHOW_OR_HIDE_BG_BITMAP true) the window's own taps are off.
class SkillMainFrame : public ActiveClipFrame {
public:
    static constexpr int MY_ID = 5;
    static constexpr EventName SHOW_OR_HIDE_BG_BITMAP = "skill_main_frame_show_or_hide_bg_bitmap";
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.SkillMc";
    static constexpr std::string_view SKIN_FILE = "skill.skn";
    static constexpr int HELP_STYLE = 107001;
    static constexpr int HELP_SET = 107004;
    static inline const UiUtil::ButtonList OPEN_FUN_LIST{
        {10501, {"styleBtn", 0}}, {10502, {"byBtn", 1}}, {10503, {"magicBtn", 2}}, {10504, {"setBtn", 3}}};

    explicit SkillMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SkillMainFrame() override;

    static std::string skinUrl();

    const std::shared_ptr<SkillStyleFrame>& styleFrame() const { return styleFrame_; }
    const std::shared_ptr<SkillListFrame>& listFrame() const { return listFrame_; }
    const std::shared_ptr<SkillSetFrame>& setFrame() const { return setFrame_; }
    // "styleBtn", "byBtn", "magicBtn" or "setBtn".
    std::string currentTab() const;
    const std::shared_ptr<rt::DisplayObject>& lightMc() const { return lightMc_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void selectTab(const std::string& name);
    void setCurrentBtn(const std::shared_ptr<rt::MovieClip>& btn);
    void funOpenUpdate(const rt::Value& = {});
    void showOrHideBg(const rt::Value& hideBg);
    void showHelpFrame();
    void removeLight();

    std::shared_ptr<Touch> touch_;
    std::map<std::string, std::shared_ptr<rt::MovieClip>> btnNameToBtnList;
    std::shared_ptr<rt::MovieClip> currentBtn;
    std::shared_ptr<SkillStyleFrame> styleFrame_;
    std::shared_ptr<SkillListFrame> listFrame_;
    std::shared_ptr<SkillSetFrame> setFrame_;
    std::shared_ptr<IChildFrame> currentFrame;
    std::shared_ptr<rt::DisplayObject> lightMc_;
    double btnInitX = 0;
    bool isLight = true;

    static constexpr double btnInterval = 15;
};
