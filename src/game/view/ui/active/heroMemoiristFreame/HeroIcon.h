#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class HeroMemoiristVO;
// One kind on a memoir page: its portrait in its quality's frame and its
// name in the quality's colour; a kind the player does not own is greyed.
class HeroIcon {
public:
    explicit HeroIcon(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(const std::shared_ptr<HeroMemoiristVO>& entry);
    // Shows no entry.
    void clear();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<HeroMemoiristVO> data;

private:
    std::shared_ptr<BaseIcon> icon_;
};
