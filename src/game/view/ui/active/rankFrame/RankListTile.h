#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/RankVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One place of a player rank list: frame 2 while selected; places 1 to 3
// show their pictures, the others the number. The player's own row is green.
class RankListTile : public RecordTile<RankVO> {
public:
    static constexpr const char* OWN_COLOR = "#1EFF00";
    static constexpr const char* COLOR = "#FFF6DE";

    // The place of the selected row; 0 none.
    static inline int selectRank = 0;

    RankListTile() : RecordTile({.cached = true, .stopped = true}) {}

    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    void unSelected();

    const std::shared_ptr<RankVO>& vo() const { return vo_; }

    // Puts a place clip on its picture (1 to 3) or on frame 4 with the number.
    static void drawPlace(rt::MovieClip& rankMc, int rank);
    // Writes a text part of a row in colour; the text is escaped first, as
    // names come from the server.
    static void drawText(rt::DisplayObjectContainer& row, std::string_view name, std::string_view text,
                         std::string_view colour);
};
