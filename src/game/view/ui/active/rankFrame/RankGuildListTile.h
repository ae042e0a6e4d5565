#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/RankGuildVO.h"
#include "runtime/value/Value.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

// One place of the guild rank list; the own guild's row is green.
class RankGuildListTile : public BaseUiTile {
public:
    // Kept for symmetry with the player rows; guild rows have no selected look.
    static inline int selectRank = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selected() {}
    void unSelected() {}

private:
    std::shared_ptr<RankGuildVO> vo_;
    std::shared_ptr<rt::MovieClip> row_;
};
