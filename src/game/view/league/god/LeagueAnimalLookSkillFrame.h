#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class LeagueAnimalVO;
class Touch;
// The skill tab of a guardian animal's look: six seats, seat i the skill of
// die face i + 1, an empty seat showing only its die.
class LeagueAnimalLookSkillFrame {
public:
    static constexpr int SEATS = 6;

    LeagueAnimalLookSkillFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                               std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LeagueAnimalLookSkillFrame();

    void show(const LeagueAnimalVO& vo);
    void hide();

private:
    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
    std::array<std::shared_ptr<BaseIcon>, SEATS> icons_;
};
