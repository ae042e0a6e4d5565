#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/DisplayFwd.h"

class BaseRoleIcon;
class Sprite3DTween;
// The drama chat player (kind 7): a letterboxed dialogue, one line per
// Step, with a portrait on each side, the speaker's name above the line and,
// when the script names one, a painted background with posed figures on the
// GPU (layer 5 in front). A run opens with the black bars sliding in for
// half a second, during which taps are not heard; each tap then shows the
// next line, the last one fades everything out over half a second, and the
// skip button ends the run at once.
//
// A line may wait for a hub event (addEvent, when isAddEvent holds or is
// absent) before it shows; until then nothing of that line is on screen.
class Chat : public BaseTaskEvent, public ITweenTarget {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.DramaChatMc";
    static constexpr int BAR_HEIGHT = 80;
    static constexpr int INTRO_MS = 500;
    static constexpr int FADE_MS = 500;
    static constexpr int ICON_BOX = 306;

    // The skin movie of the drama chat, which the choice screen shares.
    static std::string skinUrl();

    Chat();
    ~Chat() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::Sprite> startSkin;
    int blackSize = 0;
    std::shared_ptr<BaseRoleIcon> leftRoleIcon, rightRoleIcon;
    bool isInOver = false;
    bool isDelay = false;
    bool isTween = false;

    void show() override;
    void hide() override;
    void align() override;

    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

private:
    void onSkin(const rt::Value&);

    bool skinWait_ = false;
    // Whether step `step` waits for its event; starts the wait when it does.
    bool waitForStep();
    void onStepEvent(const rt::Value&);
    void showLine();
    void showBg();
    void startIntro();
    void drawIntro();
    void onIntroOver();
    void onTouchEnd(const rt::Value& event);
    void fadeOut();
    void onFaded();

    std::shared_ptr<rt::TextField> field(std::string_view name) const;
    std::shared_ptr<rt::MovieClip> hand() const;

    bool bgShown_ = false;
    std::string waitEvent_;
    std::shared_ptr<Sprite3DTween> bgFade_;
};
