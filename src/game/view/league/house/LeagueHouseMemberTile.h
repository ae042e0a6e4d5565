#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

class LeagueMemberVO;
namespace rt {
class MovieClip;
}

// One member of the hall's members tab: name, position, level, total
// contribution, member level, strength and how long ago the member went
// offline. The highlighted member (selectId, a uid shared by every row)
// keeps its highlight while the list recycles rows; the own row is green.
class LeagueHouseMemberTile : public BaseUiTile {
public:
    static constexpr int ONLINE_MSG = 458;
    static constexpr uint32_t OWN_COLOR = 0x1EFF00;

    static inline int selectId = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selected();
    const std::shared_ptr<LeagueMemberVO>& vo() const { return vo_; }

private:
    void write(const char* part, const std::string& text, bool own);

    std::shared_ptr<LeagueMemberVO> vo_;
    std::shared_ptr<rt::MovieClip> clip_;
};
