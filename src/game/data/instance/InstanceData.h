#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/vo/InstanceVO.h"
#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// The player's instances: pass records, the run in progress with its drops
// and dice faces, the last sweep's outcome, the mode last chosen per
// instance and the path line the chapter map draws next (those two kept in
// the local store). It answers whether an instance is open and which was
// passed last, for the bag's item sources and the main bar.
//
// A run: inInstance, then nextFight per won fight; the server pushes the
// pass record (3) and the drops with the dice faces (4); getDrop, prizeDice
// and getPrize end it. A sweep or an instant win sends one request and gets
// 9 (lost at fight n), 3 and 4.
class InstanceData {
public:
    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;
    using Records = std::array<std::shared_ptr<InstanceVO>, InstanceTable::MODES>;

    static constexpr EventName PASS_DROP_UPDATE = "instance_data_pass_drop_update";
    static constexpr EventName PASS_UPDATE = "instance_data_pass_update";
    static constexpr EventName IN_FIGHT = "instance_data_in_fight";
    static constexpr EventName OVER = "instance_data_over";
    static constexpr std::string_view STORE_LINE = "instance_data";
    static constexpr std::string_view STORE_MODE = "instance_data_mode";
    // Gold ingots for one sweep point.
    static constexpr int sweepPointSpend = 5;

    static inline std::map<int, Records> data;
    // Open instances by chapter and id: their normal rows.
    static inline std::map<int, std::map<int, std::shared_ptr<InstanceTableVO>>> instanceData;
    static inline int currentInstanceId = 0;
    static inline int currentMode = 0;
    // From 1: the next fight of the run; above 1 while a run is in progress.
    static inline int nextFightIndex = 1;
    static inline Prizes passDropList;
    // The dice's faces in order: face n is element n - 1.
    static inline Prizes passPrizeList;
    // 0, or the fight (from 1) at which the last sweep was lost.
    static inline int autoInstanceLose = 0;
    static inline bool isSweep = false;
    static inline bool isGap = false;
    static inline std::shared_ptr<InstanceTableVO> needPlayLineTableVO;
    static inline bool isNeedPlayLine = false;
    static inline bool isInit = false;
    static inline int LOTTERY_RMB = 10;

    static void init();
    static void inInstance(int instanceId, int mode);
    static void nextFight();
    static void clear();
    static void autoInstance(int instanceId, int mode);
    static void winInstance(int instanceId, int mode);
    static void prizeDice(std::function<void(int point)> callBack);
    static void getDrop();
    static void getPrize();
    static void buySweepPoint(int point, std::function<void(int result)> callBack);

    static bool isPrevPass(const InstanceTableVO& vo);
    static void setInstanceData();
    static int getLastOverInstanceId();
    static void setNeedPlayLineTableVO(std::shared_ptr<InstanceTableVO> tableVO);
    static void setNeedPlayLine(bool b) { isNeedPlayLine = b; }
    static void setIsGap(bool b) { isGap = b; }
    static void setIsSweep(bool b) { isSweep = b; }
    static void setInstanceDataMode(const InstanceTableVO& tableVO, int mode);
    static int getInstanceDataMode(const InstanceTableVO& tableVO);
    static int getLotteryMaxNum();
    static int getLotteryRmb(int num);
    // The task that opens chapter 1 to 6; empty for another chapter.
    static std::string objTask(int chapter);

private:
    static void onFirstData(const rt::Value& arr);
    static void onPass(const rt::Value& arr);
    static void onPassDrop(const rt::Value& arr);
    static void onSweepLose(const rt::Value& arr);
    static bool addRecord(const rt::Value& record);
    static void startSweep(int instanceId, int mode);
    static void readStore();
    static void writeModes();

    static inline std::map<int, std::map<int, int>> instanceModeData;
};
