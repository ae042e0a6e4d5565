#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class PartnerVO;
// One trained attribute of the training tab (1 life, 2 outer attack, 3 inner
// attack, 4 outer defence, 5 inner defence): the trained value over its cap
// with a bar, and a pending candidate as a rise or fall. The cap is the
// bring-up base of the partner's quality and level times the weight of its
// kind's type (in ten-thousandths), cut to a whole number.
class TrainAttributeBar {
public:
    static constexpr int ATTRS = 5;
    static constexpr double TWEEN_MS = 300;

    explicit TrainAttributeBar(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(const std::shared_ptr<PartnerVO>& vo, int index);
    // Draws the candidate of a training reply: [life, outer attack, ...].
    void updateWashValue(const rt::Value& reply);

    // The candidate's change; empty when none is pending.
    std::shared_ptr<rt::TextField> attValueTxt;
    int current() const { return current_; }
    int cap() const { return cap_; }

    // The values of the record, the base caps and the type weights, each at
    // index 1 to 5 (index 0 unused).
    static std::array<int, ATTRS + 1> currents(const PartnerVO& vo);
    static std::array<int, ATTRS + 1> baseCaps(const PartnerVO& vo);
    static std::array<int, ATTRS + 1> weights(const PartnerVO& vo);
    static int capOf(int baseCap, int weight);

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<BaseProgressBar> bar_;
    int index_ = 1;
    int current_ = 0;
    int weight_ = 0;
    int cap_ = 0;
};
