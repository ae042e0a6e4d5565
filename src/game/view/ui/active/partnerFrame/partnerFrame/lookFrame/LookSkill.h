#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class PartnerVO;
// The skill view of the look popup: the partner's six dice seats, seat i
// for die face i + 1, each empty (frame 1) or showing its skill (frame 2).
class LookSkill {
public:
    static constexpr int SEATS = 6;

    LookSkill(std::shared_ptr<rt::DisplayObjectContainer> skin,
              std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LookSkill();

    void show(const std::shared_ptr<PartnerVO>& vo);
    void hide();

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::array<std::shared_ptr<rt::MovieClip>, SEATS> seats_;
    std::array<std::shared_ptr<BaseIcon>, SEATS> icons_;
};
