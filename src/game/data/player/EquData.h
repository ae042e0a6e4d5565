#pragma once

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/EquVO.h"
#include "runtime/value/Value.h"

class EquAddTableVO;

// The model of the player's own equipment: every owned piece, the eight worn
// slots (slot = main type - 1), the strengthen and wash cool-downs (absolute
// server seconds; the partner-equipment model writes strengthenTime too, as
// the two share one cool-down), today's wash count, and the operations the
// bag, the role panel, the tooltips and the smithy call.
//
// init runs at each login: it empties the mirror, joins the start-up barrier
// (reported by the first login list) and listens for the pushes. Wearing and
// taking off change the mirror at once, before the server answers; every
// other change of a piece arrives as a push of the whole piece, which refills
// the same object. The ...Error operations answer the refusal the client can
// foresee, and nothing is sent then.
//
// Requests that await a reply listen once for "pack_equ_data_recv" + type; a
// malformed reply still completes the wait, leaving the mirror as it was, so
// a screen's busy indicator always goes.
class EquData {
public:
    static constexpr EventName UPDATE = "data_equ_update";
    static constexpr EventName WEAR_DATA_UPDATE = "data_equ_wear_data_update";
    static constexpr EventName UPDATE_WASH_NUM = "equData_update_wash_num";
    static constexpr int WEAR_DATA_MAX = 8;
    // Tip text shown when no bag cell in the range is free.
    static constexpr int BAG_FULL_TIP = 20000;

    // Every owned piece in arrival order: worn, in the bag, in the temporary area.
    static inline std::vector<std::shared_ptr<EquVO>> dataAll;
    static inline std::unordered_map<int, std::shared_ptr<EquVO>> dataServerIdKey;
    static inline std::array<std::shared_ptr<EquVO>, WEAR_DATA_MAX> wearData{};
    static inline double strengthenTime = 0;
    static inline double washTime = 0;
    static inline int equWashNum = 0;
    // Prices the server's price table overwrites (rows 20, 21, 34, 35).
    static inline int DEL_STRENGTHEN_CD = 60;
    static inline int DEL_WASH_CD = 60;
    static inline int RMB_SUCCINCT = 20;
    static inline int BIG_RMB_SUCCINCT = 100;

    static void init();

    // The pieces in state "normal" (worn ones too) in arrival order, with at
    // most one weapon, the last one met, put first.
    static std::vector<std::shared_ptr<EquVO>> getAllEquList();
    static std::shared_ptr<EquVO> getEquVO(int tableId);
    static bool checkEquHasOwned(int newTableId);
    // The slot of a piece's kind; nothing for a kind the table lacks or whose
    // main type is not 1 to 8.
    static std::optional<int> slotOf(const EquVO& equ);

    static void wearEqu(const std::shared_ptr<EquVO>& needEqu);
    // Into targetTileId when that normal cell is free, else into the first
    // free normal cell from targetRectStart up to targetRectEnd (cut to the
    // bag's size); with none, a toast and the piece stays worn.
    static void unloadEqu(const std::shared_ptr<EquVO>& equVO, int targetRectStart = 0,
                          int targetRectEnd = INT_MAX, int targetTileId = -1);

    static void addEqu(int serverId, std::function<void(double)> callBack);
    // nextEquAddTableVo is the strengthen row of addNum + 1; without one the
    // piece is at the top of what the table knows, and the answer is
    // message 67.
    static std::optional<std::string> getAddEquErrorInfo(const EquVO& equVO,
                                                         const EquAddTableVO* nextEquAddTableVo);
    static void addTime(std::function<void(double)> callBack);
    static void succinct(int serverId, const rt::Value& locks,
                         std::function<void(const rt::Value&)> callBack);
    static void rmbSuccinct(int serverId, const rt::Value& locks,
                            std::function<void(const rt::Value&)> callBack);
    static void bigRmbSuccinct(int serverId, std::function<void(const rt::Value&)> callBack);
    static std::optional<std::string> getWashError(int price);
    static std::optional<std::string> getRmbWashError(int price);
    static void succinctTrue(int serverId, std::function<void()> callBack = nullptr);
    static void delWashCd(std::function<void()> callBack);
    // Seconds of wash cool-down left, the fraction cut; 0 or less is free.
    static int getWashTime();
    static void inlay(int gemId, int serverId);
    static void unGem(int gemId, int serverId);
    static void openSocket(int serverId);
    // Calls back with the reply's result: 1 is success.
    static void qualityUp(int serverId, std::function<void(int)> callBack);
    static std::optional<std::string> getQualityUpError(const EquVO& equVO, int num);
    static int getWashNum() { return equWashNum; }

    // Puts every member back to its starting state; for tests.
    static void reset();

private:
    static void onRecvData(const rt::Value& payload);
    static void onUpdateOne(const rt::Value& payload);
    static void onWashNum(const rt::Value& payload);
    static void place(const std::shared_ptr<EquVO>& equ);
    static void awaitWash(std::function<void(const rt::Value&)> callBack, int rmb, std::string text);

    static inline bool received_ = false;
};
