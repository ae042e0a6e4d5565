#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"

class BaseProgressBar;
class BaseIcon;
class SkillVO;
namespace retreat {

// One book of the retreat list: its name in the quality colour, its picture
// and a bar of its study progress. The icon part takes taps as a whole; it
// knows the number of its page from the page's name, so a tap tells which
// page it came from.
class SkillIcon {
public:
    SkillIcon(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const std::string& tileName);
    ~SkillIcon();

    void update(const std::shared_ptr<SkillVO>& vo);
    void updateExpBar();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& mark);
    void hide();

    std::shared_ptr<SkillVO> skillVO;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    int tileIndex = -1;

private:
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<BaseProgressBar> bar_;
};

}  // namespace retreat
