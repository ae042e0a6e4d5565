#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PrayDataVO;
class Touch;

// One offer of the guild shrine, of grade 0 to 2 (its place in its kind's
// price order): the grade's icon and name, the gain and the price, and the
// button that asks and then sends the offering.
class PrayItem : public rt::Object {
public:
    static constexpr int CONFIRM_MSG = 428;
    static constexpr int INGOTS_FOR_MSG = 512;
    static constexpr int PRAY_GAIN_MSG = 513;
    static constexpr int INCENSE_GAIN_MSG = 514;

    // Once the player ticks the box of the question, every later offering
    // of either kind goes without asking, for as long as the process runs.
    static inline bool isSpecialNotPrompt = false;

    PrayItem(std::shared_ptr<rt::DisplayObjectContainer> skin, int index);
    ~PrayItem() override;

    // Without an offer only the icon and the name are written, and a tap does
    // nothing.
    void update(const std::shared_ptr<PrayDataVO>& offer);
    void show();
    void hide();
    // The offering: the recharge question when the ingots are short, else
    // the price question unless ticked away, then the request.
    void offer();

    int iType = 1;
    const int index;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void send(bool box);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PrayDataVO> offer_;
};
