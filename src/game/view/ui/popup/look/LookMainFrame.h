#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LookAttrFrame;
class LookEquFrame;
class LookSkillFrame;
class Touch;
// The look popup: the player last looked at (LookData) on three tabs, the
// equipment with its figure and item tips, the fight figures and the six
// skills of the dice seats. Every opening starts on the equipment tab and
// draws from the model; the popup reads and never asks. A black veil over
// the whole stage makes it modal. Opened only through Social::look, which
// waits for the look's reply first.
class LookMainFrame : public rt::Object, public IChildFrame {
public:
    static constexpr double VEIL_ALPHA = 0.5;

    explicit LookMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LookMainFrame() override;

    // Opens the popup when the model holds a looked-at role.
    static void showLookInfo();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<LookEquFrame>& equFrame() const { return equFrame_; }
    // 1 equipment, 2 attributes, 3 skills.
    int tab() const { return tab_; }

private:
    void onClick(const rt::Value& target);
    void selectTab(int tab);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> veil_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<LookEquFrame> equFrame_;
    std::shared_ptr<LookAttrFrame> attrFrame_;
    std::shared_ptr<LookSkillFrame> skillFrame_;
    int tab_ = 0;
};
