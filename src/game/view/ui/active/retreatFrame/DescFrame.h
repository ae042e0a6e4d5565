#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"

class BaseProgressBar;
class SkillVO;
namespace retreat {

// The retreat's study panel for one book: its name, study progress, styles,
// the retreat level and practice it needs and, once both are met, the cost,
// the practice it gives and the success rate of a study. It studies (learn
// points paid at once, the server decides) and buys the once-per-book boost
// of the success rate for ingots. The price of the boost is
// SkillStyleData::ADD_RATE_SPEND, which the server's price table sets.
class DescFrame {
public:
    // The boost adds this much to the success chance.
    static constexpr double ADD_RATE = 0.15;
    static inline bool isNotPrompt = false;
    static inline const std::array<int, 6> STYLE_NAME{948, 949, 950, 951, 952, 953};

    DescFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~DescFrame();

    // Null takes the panel off the window.
    void update(const std::shared_ptr<SkillVO>& vo);
    void study();
    void addRate();

    // The success rate in whole percent, at most 100.
    static int rateOf(const SkillVO& vo, bool boosted);

    std::shared_ptr<SkillVO> skillVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void doAddRate();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<BaseProgressBar> bar_;
};

}  // namespace retreat
