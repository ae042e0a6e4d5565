#pragma once

#include <functional>
#include <memory>

#include "engine/event/EventName.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class SkillMainListFrame;
class SkillStyleListFrame;
class SkillVO;
class Touch;
namespace rt {
class Timer;
}

// The style tab of the skills window: the learned skills, the six styles of
// the chosen one, and a description of the chosen skill or style with the
// button that raises it. A raise is checked by the skill model and toasted
// when refused; a main raise pays its learn points at once and, when the
// skill's practice time needs the one skill queue while it is busy, first
// offers to clear the queue for ingots. The answers come back as the model's
// skill updates, on which the lists and the description redraw.
//
// The panel is built once with the window and keeps its choice from one
// opening to the next.
class SkillStyleFrame : public rt::Object, public IChildFrame {
public:
    // The player ticked "do not ask again" on the queue-clearing question.
    static inline bool isNotPrompt = false;
    static constexpr EventName LEARN_UPDATE = PlayerData::LEARN_UPDATE;
    // Seconds of the skill queue one ingot clears.
    static constexpr int CLEAR_SECONDS_PER_RMB = 300;
    static constexpr int REPLY_DELAY_MS = 100;

    SkillStyleFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                    const std::shared_ptr<rt::DisplayObjectContainer>& frameSkin);
    ~SkillStyleFrame() override;

    void init();
    void show() override;
    void hide() override;
    void align() override {}

    // The ingots that clear `remaining` seconds of the skill queue.
    static int clearPrice(double remaining);

    const std::shared_ptr<SkillMainListFrame>& skillList() const { return skillList_; }
    const std::shared_ptr<SkillStyleListFrame>& styleList() const { return styleList_; }
    const std::shared_ptr<rt::MovieClip>& explainMc() const { return explainMc_; }
    const std::shared_ptr<SkillVO>& currentSelectData() const { return currentSelectData_; }
    int currentSelectStyle() const { return currentSelectStyle_; }

private:
    void onSkillSelected(const rt::Value& skill);
    void onStyleSelected(const rt::Value& index);
    void onRedraw(const rt::Value&);
    void onClick(const rt::Value& target);
    void showMainExplain();
    void showStyleExplain();
    void skillUp();
    void clearQueue(int price, std::function<void()> then);
    void raiseMain();
    void styleUp();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> frameSkin_;
    std::shared_ptr<SkillMainListFrame> skillList_;
    std::shared_ptr<SkillStyleListFrame> styleList_;
    std::shared_ptr<rt::MovieClip> explainMc_;
    std::shared_ptr<Touch> explainTouch_;
    std::shared_ptr<SkillVO> currentSelectData_;
    int currentSelectStyle_ = -1;
    std::unique_ptr<rt::Timer> delayTime;
    int index_ = -1;
};
