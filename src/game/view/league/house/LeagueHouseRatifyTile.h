#pragma once

#include <memory>

#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One applicant of the applications panel: style picture, name, level and
// strength; the selected applicant's row carries the highlight "selectMc".
class LeagueHouseRatifyTile : public RecordTile<LeagueMemberVO, rt::DisplayObjectContainer> {
public:
    static constexpr int LEVEL_MSG = 99999;
    static constexpr int STRENGTH_MSG = 673;

    static inline int selectId = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    void unSelected();
    const std::shared_ptr<LeagueMemberVO>& vo() const { return vo_; }

private:
    std::shared_ptr<rt::DisplayObject> selectMc_;
};
