#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class SkillVO;
// The description panel of the partner skill popup: frame 1 the skill with
// its level-up cost and time, frame 2 one style with its cost, its skill
// level requirement and its attack targets. It reads the wash panel, since
// no level-up is offered while a washed result waits.
class DescFrame {
public:
    DescFrame(const std::shared_ptr<rt::MovieClip>& skin, const std::shared_ptr<rt::MovieClip>& washMc);

    // styleIndex -1 describes the skill itself.
    void update(const std::shared_ptr<SkillVO>& skill, int styleIndex = -1);

    // -1 the skill; 0 to 3 the style described.
    int currentSelectStyle = -1;

private:
    void describeSkill(const SkillVO& skill);
    void describeStyle(const SkillVO& skill, int index);
    bool washPending() const;

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::MovieClip> washMc_;
};
