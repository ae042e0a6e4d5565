/*
 * Builds or refills a partner from its nested server array. The helpers parse the aid seats into
 * temporaries, and the fight record is read after the plain checks. The fields of vo are assigned
 * only when every part has been accepted.
 */
#include "game/data/vo/PartnerVO.h"

#include <optional>

namespace {

bool isNonNegativeInt(const rt::Value& v) {
    return v.isInt() && v.toInt() >= 0;
}

// An empty optional means a malformed list, while an empty vector is a valid list without pairs;
// one bad pair refuses the whole list.
std::optional<std::vector<std::pair<int, int>>> readPairs(const rt::Value& list) {
    if (!list.isArray()) return std::nullopt;
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& pair = list[i];
        if (!pair.isArray() || !pair[0].isInt() || !pair[1].isNumber()) return std::nullopt;
        pairs.emplace_back(pair[0].toInt(), pair[1].toInt());
    }
    return pairs;
}

std::optional<std::vector<PartnerVO::AidSeat>> readSeats(const rt::Value& seats) {
    if (!seats.isArray() || seats.size() != PartnerVO::AID_SEATS) return std::nullopt;
    // Sized in advance so that a seat keeps its index: [0] followed by [12, ...] gives serverId 0
    // at index 0 and 12 at index 1.
    std::vector<PartnerVO::AidSeat> out(PartnerVO::AID_SEATS);
    for (size_t i = 0; i < PartnerVO::AID_SEATS; ++i) {
        const rt::Value& seat = seats[i];
        if (!seat.isArray() || !isNonNegativeInt(seat[0])) return std::nullopt;
        out[i].serverId = seat[0].toInt();
        // An empty seat is sent as [0] alone, so its missing lists must not be read as malformed.
        if (out[i].serverId == 0) continue;
        auto attrs = readPairs(seat[1]);
        auto relations = readPairs(seat[2]);
        if (!attrs || !relations) return std::nullopt;
        out[i].attrs = std::move(*attrs);
        out[i].relations = std::move(*relations);
    }
    return out;
}

}  // namespace

std::shared_ptr<PartnerVO> PartnerVO::serverDataToVO(const rt::Value& data, std::shared_ptr<PartnerVO> vo) {
    if (!data.isArray() || data.size() < SERVER_SIZE) return nullptr;
    if (!data[0].isInt() || data[0].toInt() <= 0 || !isNonNegativeInt(data[1]) || !isNonNegativeInt(data[3]))
        return nullptr;
    const rt::Value& train = data[5];
    if (!train.isArray() || train.size() < 5) return nullptr;
    for (size_t i = 0; i < 5; ++i)
        if (!train[i].isNumber()) return nullptr;
    auto seats = readSeats(data[2]);
    if (!seats) return nullptr;
    // The fight record is checked whole before it is read; it is the last
    // part that can fail, so a refused form leaves vo as it was.
    auto fight = FightRoleBaseVO::serverDataToVO(data[4], vo ? vo->fightPlayerVO : nullptr);
    if (!fight) return nullptr;

    if (!vo) vo = std::make_shared<PartnerVO>();
    // For a new partner this replaces the default record made by the member initialiser.
    vo->fightPlayerVO = fight;
    vo->serverId = data[0].toInt();
    vo->tableId = data[1].toInt();
    vo->aidArr = std::move(*seats);
    vo->aidServerId = data[3].toInt();
    vo->trainMaxHp = train[0].toInt();
    vo->trainNormalAtt = train[1].toInt();
    vo->trainMagicAtt = train[2].toInt();
    vo->trainNormalDef = train[3].toInt();
    vo->trainMagicDef = train[4].toInt();
    return vo;
}
