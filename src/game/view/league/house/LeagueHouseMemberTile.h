#pragma once

#include <memory>

#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One member of the hall's members tab: name, position, level, total
// contribution, member level, strength and how long ago the member went
// offline. The highlighted member (selectId, a uid shared by every row)
// keeps its highlight while the list recycles rows; the own row is green.
class LeagueHouseMemberTile : public RecordTile<LeagueMemberVO> {
public:
    static constexpr int ONLINE_MSG = 458;
    static constexpr uint32_t OWN_COLOR = 0x1EFF00;

    static inline int selectId = 0;

    LeagueHouseMemberTile() : RecordTile({.cached = true}) {}

    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    const std::shared_ptr<LeagueMemberVO>& vo() const { return vo_; }

private:
    void write(const char* part, const std::string& text, bool own);
};
