#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/MateEquVO.h"
#include "runtime/value/Value.h"

class MateEquipAddTableVO;
class PartnerVO;

// The partner equipment the player owns (message 1202): every piece, worn
// and loose, in arrival order and by ServerId; the look-ups and pre-checks of
// the wearing, merging and smithy screens; and the selection the wearing
// popup reads, which each caller writes before it opens the popup.
//
// One object exists per ServerId; pushes refill it. A loose piece also lies
// in one bag cell by its state; a worn piece lies in none. init runs at each
// login: it empties the lists, takes the next login list once and listens
// for the piece pushes; the model does not join the start-up barrier.
//
// Replies of fix, unFix and merge hide the busy indicator their caller
// showed, once, whatever their code.
class MateEquipData {
public:
    static constexpr EventName UPDATE = "data_mate_equ_update";
    static constexpr int OVERFLOW_LIMIT = 200;

    using Piece = std::shared_ptr<MateEquVO>;

    static inline std::vector<Piece> data;
    static inline std::unordered_map<int, Piece> dataByServerId;
    // Ingots per minute of strengthen cool-down; the price table's row 20.
    static inline int DEL_STRENGTHEN_CD = 0;
    static inline int mainType = 0;
    static inline int minorType = 0;
    static inline int currentMateId = 0;
    static inline Piece currentSelectMateEquVO;
    static inline Piece currentEaterMateEquVO;

    static void init();

    static void fix(const std::shared_ptr<PartnerVO>& mateVO, const Piece& vo,
                    std::function<void()> callBack = nullptr);
    static void unFix(const Piece& vo);
    // victimList: ServerId -> victim.
    static void merge(const Piece& vo, const std::map<int, Piece>& victimList);
    static bool checkExpOver(const Piece& vo, const std::map<int, Piece>& victimList);
    static int getExpNumByOne(const Piece& vo);
    static void sell(const Piece& vo);
    static void getMateEquOfTemp(const Piece& vo);
    static void mateEquStrengthen(const Piece& vo, std::function<void(int)> callBack);
    static void clearCD(std::function<void(int)> callBack);
    // nextEquAddTableVo is the strengthen row of addNum + 1; without one the
    // piece is at the top, message 67.
    static std::optional<std::string> getAddEquErrorInfo(const MateEquVO& equVO,
                                                         const MateEquipAddTableVO* nextEquAddTableVo);
    static void openMateEquBox(int x, int y, int uid, std::function<void(const std::string&)> callBack);
    // The text a box reply [code, module, id, num] gives.
    static std::string boxText(const rt::Value& reply);
    static std::vector<Piece> lockMateEqu(const std::shared_ptr<PartnerVO>& vo);
    static int checkMateEqu(const std::shared_ptr<PartnerVO>& vo);
    static Piece checkMateIsWear(int mateId, int mainType);
    static std::vector<Piece> getAllMateEquList();

    static void reset();

private:
    static void onLoginList(const rt::Value& payload);
    static void onPiece(const rt::Value& payload);
    static void forget(const Piece& vo);
};
