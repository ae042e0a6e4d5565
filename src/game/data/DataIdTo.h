#pragma once

#include <optional>
#include <string>

#include "runtime/value/Value.h"

class FightRoleBaseVO;

// The property ids: small numbers by which server tables, prizes and scripts
// name the player's properties (level, currencies, experience, vitality, the
// fight attributes, name, sect). This class turns an id into its display
// name, its icon number and the current value, and names the kinds that
// screens show beside things: equipment slots, partner-equipment slots, item
// kinds, sects, camps, home buildings and partner aptitudes.
//
//     std::string line = DataIdTo::toString(DataIdTo::GOLD_ID) + "：" + DataIdTo::toData(3).toString();
//
// Names come from the message table in the script of the run and are built
// once, on first use. Values are read from PlayerData (or the given fighting
// role) at the moment of the call.
class DataIdTo {
public:
    // Prize modules of properties and of equipment.
    static constexpr int ATTR = 1;
    static constexpr int EUQ = 2;

    static constexpr int RMB_ID = 2;
    static constexpr int GOLD_ID = 3;
    static constexpr int LEARN_ID = 4;
    static constexpr int EXP_ID = 5;
    static constexpr int VIT_ID = 9;
    static constexpr int GE_ID = 25;
    static constexpr int PRACTICE_ID = 28;
    static constexpr int DRUG = 59;
    static constexpr int SWEEP_POINT = 60;
    static constexpr int LEAGUE_CONTRIBUTE_ID = 61;
    static constexpr int LEAGUE_EXP_ID = 62;
    // The VIP level; it has no name, icon or value here.
    static constexpr int VIP_ID = 103;

    // The property's name; empty for ids without one (30 to 35, 46, and
    // everything outside 1 to 62).
    static const std::string& toString(int id);
    // The property's icon number, in the numbering of item icons: 1 for most
    // ids up to 80, 0 (no icon) outside 0 to 80.
    static int toIconId(int id);
    // The property's current value: a number for 1 to 29, 101, 106 and 107,
    // a text for 100 (name) and 108 (sect name), 0 for every other id. With a
    // role, the role's own value where a fighting role has one; currencies,
    // experience, vitality and the other player counters are always the
    // player's.
    static rt::Value toData(int id, const FightRoleBaseVO* role = nullptr);

    // Kind names; nothing for a key the kind does not have.
    static std::optional<std::string> qualityToString(int quality);
    static std::optional<std::string> gangIdToString(int gangId);
    static std::optional<std::string> campToString(int camp);
    static std::optional<std::string> buildingTypeToName(int buildingType);
    static std::optional<std::string> getEquTypeName(int mainType);
    static std::optional<std::string> getMateEquTypeName(int mainType);
    static std::optional<std::string> getItemTypeName(int mainType, int minorType);
};
