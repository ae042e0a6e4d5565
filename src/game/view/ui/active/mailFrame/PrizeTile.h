#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/PrizeVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseIcon;
namespace mail {

// One attachment of a letter: its icon with the count above 1 and, for an
// item fragment, the mark of whether enough are held to combine.
class PrizeTile : public BaseUiTile {
public:
    static constexpr int ITEM = 3, PARTNER = 4;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    const std::shared_ptr<PrizeVO>& prize() const { return prize_; }
    const std::shared_ptr<BaseIcon>& icon() const { return icon_; }

private:
    std::shared_ptr<PrizeVO> prize_;
    std::shared_ptr<BaseIcon> icon_;
};

}  // namespace mail
