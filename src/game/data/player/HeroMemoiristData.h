#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/HeroMemoiristVO.h"

// The hero memoirs: one entry per kind of the partner catalogue, the owned
// kinds first (by the partners' own quality, then kind id, descending), then
// the others (by catalogue quality, then id, descending); and the biography
// points, the catalogue's points summed over the owned kinds. The roster
// rebuilds it whole after each change, so a kind's points count once.
class HeroMemoiristData {
public:
    static constexpr EventName UPDATE = "heroMemoirist_data_update";
    static constexpr EventName UPDATE_ONE = "heromemoirist_data_update_one";
    static constexpr size_t PROGRESS_SIZE = 11;

    static inline std::vector<std::shared_ptr<HeroMemoiristVO>> data;
    static inline int point = 0;

    // Rebuilds data and point from the roster's kinds and dispatches UPDATE.
    static void setData();
    static std::shared_ptr<HeroMemoiristVO> getByIdVo(int id);
    // Ten fractions (quality x factor / (6 x the column's largest factor))
    // for maxHp, normalAtt, magicAtt, normalDef, magicDef, rageAdd, agile,
    // crit, block and dmg, then the overall rating (the ten factors summed,
    // times the quality). A column whose largest factor is 0 gives 0; a kind
    // without a catalogue or type row gives zeros throughout.
    static std::array<double, PROGRESS_SIZE> getAttriProgress(int tableId);

    static void reset() {
        data.clear();
        point = 0;
    }
};
