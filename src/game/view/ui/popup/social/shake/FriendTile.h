#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/FriendRoleVO.h"
#include "runtime/value/Value.h"

namespace rt {
class MovieClip;
}

namespace shake {

// One suggested role in the shake popup's list: its portrait (greyed while
// offline), its name, the highlight of the chosen row and the mark of
// "typeMc". The row takes taps as a whole; its name tells its index.
class FriendTile : public BaseUiTile {
public:
    // Roles up to this uid carry the other mark of "typeMc".
    static constexpr int MARKED_UID_MAX = 162;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void addSelect();
    void removeSelect();
    bool isSelectShown() const;

    const std::shared_ptr<FriendRoleVO>& entry() const { return entry_; }

private:
    std::shared_ptr<FriendRoleVO> entry_;
    std::shared_ptr<rt::MovieClip> row_;
};

}  // namespace shake
