#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

namespace shake {

// One suggested role in the shake popup's list: its portrait (greyed while
// offline), its name, the highlight of the chosen row and the mark of
// "typeMc". The row takes taps as a whole; its name tells its index.
class FriendTile : public RecordTile<FriendRoleVO> {
public:
    // Roles up to this uid carry the other mark of "typeMc".
    static constexpr int MARKED_UID_MAX = 162;

    FriendTile() : RecordTile({.cached = true, .stopped = true}) {}

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void addSelect();
    void removeSelect();
    bool isSelectShown() const;

    const std::shared_ptr<FriendRoleVO>& entry() const { return vo_; }
};

}  // namespace shake
