#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class WorkshopVO;
// One of the six workshops of the workshops window, on a clip with one frame
// per state: the guild's own, a won plot paying tribute, a locked plot, and
// a plot another guild occupies. While a holding runs its time bar counts
// down each second; when it is over the slot gives the plot up itself, and
// the server's new list says what became of it.
class WorkshopFrame : public rt::Object {
public:
    static constexpr int GIVE_UP_MSG = 541;
    static constexpr int NO_POWER_MSG = 460;

    WorkshopFrame(std::shared_ptr<rt::MovieClip> skin, int index);
    ~WorkshopFrame() override;

    const int index;

    void draw(std::shared_ptr<WorkshopVO> vo);
    void show();
    void hide();
    // value × rate / 10000, with its fraction only when it has one.
    static std::string shareText(int value, int rate);

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    void drawTexts();
    void onTime(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void giveUp();
    void challenge();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<WorkshopVO> vo_;
    std::shared_ptr<Touch> touch_;
};
