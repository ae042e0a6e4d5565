#pragma once

#include <memory>
#include <string>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"

class LeagueAnimalVO;
// The attribute tab of a guardian animal's look: its experience and health
// bars with their figures, eight fight attributes and its strength.
class LeagueAnimalLookAttrFrame {
public:
    static constexpr int BAR_TWEEN_MS = 300;
    static constexpr const char* LABEL_COLOUR = "#FFC600";
    static constexpr const char* VALUE_COLOUR = "#FFFFFF";

    LeagueAnimalLookAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                              std::shared_ptr<rt::DisplayObjectContainer> parent);

    void show(const LeagueAnimalVO& vo);
    void hide();
    void expUpdate(int exp, int maxExp);
    void hpUpdate(int hp, int maxHp);

    // A rate of the server's hundredths as a percentage, its fraction kept:
    // 1234 reads "12.34%".
    static std::string percent(double hundredths);
    // The label in the label colour, "：" and the value in white.
    static std::string line(int labelMsg, const std::string& value);

private:
    void setText(const char* name, const std::string& html);

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    BaseProgressBar expBar_;
    BaseProgressBar hpBar_;
};
