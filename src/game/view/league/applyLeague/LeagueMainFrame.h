#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueCreateFrame;
class LeagueList;
class LeagueVO;
class Touch;
// The guild list of a player without a guild: the guilds of the own camp by
// rank, leader, level, strength and members, sorted by three columns (each
// opening starts on strength, highest first), an application to the
// selected guild, and the founding panel. Everything it shows is the guild
// model's; an application or a founding confirmed by the server comes back
// as the model's guild push and redraws the rows.
class LeagueMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.LeagueMc";
    static constexpr int HELP = 126001;
    static constexpr int NONE_TO_APPLY_MSG = 436;
    static constexpr int APPLIED_MSG = 437;
    static constexpr int HAS_GUILD_MSG = 438;
    static constexpr int DISBANDED_MSG = 439;
    static constexpr int FULL_MSG = 1242;
    static constexpr int REPEAT_MSG = 440;
    // Column sort states: before the first list, ascending, and descending or
    // not the sorting column.
    static constexpr int FLAG_NONE = 0, FLAG_UP = 1, FLAG_DOWN = 2;
    // Frames of a column's mark.
    static constexpr int MARK_DOWN = 1, MARK_UP = 2, MARK_OFF = 3;

    explicit LeagueMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueMainFrame() override;

    static std::string skinUrl();

    void align() override;

    const std::shared_ptr<LeagueList>& list() const { return list_; }
    const std::shared_ptr<LeagueCreateFrame>& createFrame() const { return create_; }
    const std::shared_ptr<LeagueVO>& currSelectVO() const { return currSelectVO_; }
    int flagLv = FLAG_NONE;
    int flagStren = FLAG_NONE;
    int flagNum = FLAG_NONE;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void onSelect(const rt::Value& vo);
    void onList();
    // Toggles one column: the column's flag and mark, the model's sort, the
    // rows, and the two other columns set inactive.
    void toggle(int& flag, const char* column, void (*sort)(bool isUp));
    void mark(const char* column, int frame);
    void apply();
    void openCreate();
    void help();
    void removeLight();

    std::shared_ptr<LeagueList> list_;
    std::shared_ptr<LeagueCreateFrame> create_;
    std::shared_ptr<LeagueVO> currSelectVO_;
    std::shared_ptr<Touch> touch_;
};
