#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;
class SkillVO;
// The skill page of the look popup: the six dice seats of the looked-at
// role, seat i holding the skill of dice face i + 1 with its name in its
// quality colour, its level and icon; an empty seat shows its dice face.
// A skill the skill table has no row for shows in its seat without name
// and icon.
class LookSkillFrame : public rt::Object {
public:
    static constexpr int SEATS = 6;

    LookSkillFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                   std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LookSkillFrame() override;

    void show();
    void hide();

    // Draws six dice seats of part from a role's skill list; the guardian
    // animal's look draws its seats the same way.
    static void drawSeats(rt::DisplayObjectContainer& part,
                          const std::array<std::shared_ptr<SkillVO>, SEATS>& skills,
                          std::array<std::shared_ptr<BaseIcon>, SEATS>& icons);

private:
    void draw();

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::array<std::shared_ptr<BaseIcon>, SEATS> icons_{};
};
