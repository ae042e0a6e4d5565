#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One building of the hall's overview: its picture, its level or the guild
// level that opens it, and, for a member whose position may order building
// work, the open or upgrade button with the wealth it needs. The guild
// wealth and levels are the server's: an upgrade plays its effect at once
// and the row changes when the new records arrive.
class LeagueHouseOverviewTile : public BaseUiTile {
public:
    static constexpr int TOP_LV = 10;
    static constexpr int LEVEL_MSG = 99999;
    static constexpr int FULL_MSG = 463;
    static constexpr int LEAGUE_MSG = 17;
    static constexpr int OPENS_MSG = 462;
    static constexpr int WEALTH_MSG = 464;
    static constexpr int MAX_NOW_MSG = 465;
    static constexpr int POOR_MSG = 466;
    static constexpr int OPEN_FRAME = 1, UP_FRAME = 2;

    ~LeagueHouseOverviewTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    // The open or upgrade tap.
    void updateBuilding();
    void showLvUpEffect();

    int type() const { return type_; }
    int lv() const { return lv_; }
    // The row skin's frame for a building type.
    static int frameOf(int type);
    // The texts and the button a row shows, decided in this order: no
    // power to order work, a building that rises by itself, the top level,
    // not built, built.
    struct Look {
        std::string lvText;
        int btnFrame = 0;  // 0 for no button
    };
    static Look lookOf(int type, int lv);

private:
    static bool checkAutoLevelUp(int type);
    static bool checkFullLv(int type, int lv);
    // The wealth of the next level; -1 when the table has no such row.
    static int nextPrice(int type, int lv);
    void setConditionTxt(int price);
    void onEffectFrame(const rt::Value&);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::MovieClip> effect_;
    int type_ = 0;
    int lv_ = 0;
    bool shown_ = false;
};
