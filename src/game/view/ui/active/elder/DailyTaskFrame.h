#pragma once

#include <array>
#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DigitalButting;
class TaskTile;
class Touch;
// The elder's daily-task panel inside the elder window's skin: the four
// offers, the refresh (free every half hour, otherwise for ingots), the
// finish-now of the accepted task and the count left today. A finish-now
// is optimistic: the reward flies up and the ingots go before the answer.
class DailyTaskFrame : public rt::Object, public IChildFrame {
public:
    static constexpr double COUNTDOWN = 1800000;
    static constexpr int TASK_NUM = 4;
    static constexpr int ALL_DONE_MSG = 720;

    static inline bool isNotPrompt = false;
    static inline bool isNotPromptRightNowNormal = false;

    DailyTaskFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                   std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~DailyTaskFrame() override;

    std::array<std::shared_ptr<TaskTile>, TASK_NUM> tiles;

    void show() override;
    void hide() override;
    void align() override;
    void draw();

    std::shared_ptr<rt::MovieClip> freeFlushMc() const { return freeFlushMc_; }

private:
    void onUpdate(const rt::Value&);
    void onTime(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onAcceptEffect(const rt::Value&);
    void onLightFrame(const rt::Value&);
    void onRightNow(const rt::Value& number);
    void paidRefresh();
    void refreshNow();
    void finishNow(int number);
    void recharge();
    void greyFlush(bool grey);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> freeFlushMc_;
    std::shared_ptr<rt::MovieClip> light_;
    std::shared_ptr<DigitalButting> digits_;
    std::shared_ptr<Touch> touch_;
};
