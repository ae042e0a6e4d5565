/*
 * Turns small ids into names, icon numbers and current values. Name lookups go through lists(),
 * which builds the tables of the current script on first use; the getters with an optional result
 * then find the key with at(). The tables are kept for the rest of the run, while values are read
 * afresh: toData asks the given role first and then the player, through two switches over the same
 * ids.
 */
#include "game/data/DataIdTo.h"

#include <array>
#include <map>
#include <vector>

#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/FightRoleBaseVO.h"

namespace {

using Names = std::vector<std::string>;
using KeyedNames = std::map<int, std::string>;

// The name tables of one script.
struct Lists {
    // In the vectors the id is the position, so position 0 must be filled even where numbering
    // starts at 1; the maps simply lack the keys that have no name.
    Names PROP_LIST;
    Names EQU_TYPE;
    Names GANG_TYPE;
    KeyedNames MATE_EQU_TYPE;
    KeyedNames BUILDING_TYPE_TO_NAME;
    KeyedNames DOWER;
    KeyedNames CAMP;
    std::map<int, Names> ITEM_TYPE;
};

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

Names propList() {
    // Positions 0 to 62 start out empty, so an id that no line below fills yields the empty text.
    Names props(63);
    for (int id = 1; id <= 5; ++id) props[id] = msg(271 + id);
    // Message 277 is a shared part: it follows the text of id 5 here and precedes the texts of ids
    // 7 and 9 in ids 8 and 10.
    props[6] = msg(276) + msg(277);
    props[7] = msg(278);
    props[8] = msg(277) + msg(278);
    props[9] = msg(279);
    props[10] = msg(277) + msg(279);
    // The messages run on without gaps while the ids skip some, so the offset falls by the number
    // of ids skipped: 29 takes 298, 36 takes 299 (six skipped, 269 to 263), 45 takes 308 and 47
    // takes 309.
    for (int id = 11; id <= 29; ++id) props[id] = msg(269 + id);
    // 30 to 35 and 46 have no name.
    for (int id = 36; id <= 45; ++id) props[id] = msg(263 + id);
    for (int id = 47; id <= 58; ++id) props[id] = msg(262 + id);
    props[59] = msg(321);
    props[60] = msg(322);
    props[61] = msg(323);
    props[62] = msg(1243);
    return props;
}

std::map<int, Names> itemTypes() {
    std::map<int, Names> types;
    // Only the fragment and gift-pack kinds have names; the other main types
    // name every minor type with the empty text.
    const std::pair<int, size_t> unnamed[] = {{1, 9}, {2, 4},  {4, 4},  {6, 6},   {7, 2}, {8, 4},
                                              {9, 2}, {10, 2}, {11, 2}, {12, 11}, {13, 2}};
    // The size decides between empty text and nothing: main type 7 has size 2, so minor types 0
    // and 1 give the empty text and 2 gives nothing.
    for (auto [mainType, size] : unnamed) types[mainType] = Names(size);
    Names fragments(10);
    for (int minor = 1; minor <= 7; ++minor) fragments[minor] = msg(356 + minor);
    fragments[8] = fragments[9] = msg(364);
    types[3] = std::move(fragments);
    return types;
}

Lists build() {
    Lists l;
    l.PROP_LIST = propList();
    // The empty entry at 0 makes the names start at 1: message 324 is type 1 and 331 is type 8.
    l.EQU_TYPE.push_back("");
    for (int id = 324; id <= 331; ++id) l.EQU_TYPE.push_back(msg(id));
    // Sect 0 thus has an empty name, sects 1 to 6 take messages 332 to 337, and 7 has no entry.
    l.GANG_TYPE.push_back("");
    for (int id = 332; id <= 337; ++id) l.GANG_TYPE.push_back(msg(id));
    l.MATE_EQU_TYPE = {{11, msg(1218)}, {12, msg(330)},  {13, msg(331)},
                       {14, msg(326)},  {15, msg(1219)}, {16, msg(1220)}};
    l.BUILDING_TYPE_TO_NAME = {{1, msg(348)}, {2, msg(349)},  {3, msg(350)},  {4, msg(351)}, {5, msg(352)},
                               {6, msg(353)}, {10, msg(354)}, {11, msg(355)}, {12, msg(356)}};
    for (int quality = 2; quality <= 6; ++quality) l.DOWER[quality] = msg(363 + quality);
    l.CAMP = {{1, msg(370)}, {2, msg(371)}};
    l.ITEM_TYPE = itemTypes();
    return l;
}

// The script is fixed for a run, so in practice one set is ever built; one
// per script keeps a switch (which only tests make) from mixing the two.
const Lists& lists() {
    static std::array<std::optional<Lists>, 2> byScript;
    std::optional<Lists>& l = byScript[QvConfig::fonts == QvConfig::TRADITIONAL ? 1 : 0];
    // Whatever getMsg returns at this moment is kept, so the message table has to be ready before
    // the first name is asked for.
    if (!l) l = build();
    return *l;
}

std::optional<std::string> at(const Names& names, int index) {
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return std::nullopt;
    return names[index];
}

std::optional<std::string> at(const KeyedNames& names, int key) {
    auto it = names.find(key);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::string sectName(int gangId) {
    // An unknown sect becomes the empty text, so that id 108 stays a text for both role and
    // player.
    return DataIdTo::gangIdToString(gangId).value_or("");
}

// Ids whose value a fighting role has of its own; the others are the
// player's whatever role is given.
std::optional<rt::Value> roleData(int id, const FightRoleBaseVO& r) {
    switch (id) {
        case 1:
            return r.lv();
        case 7:
            return r.hp;
        case 8:
            return r.maxHp;
        case 11:
            return r.normalAtt;
        case 12:
            return r.magicAtt;
        case 13:
            return r.normalDef;
        case 14:
            return r.magicDef;
        case 15:
            return r.mp;
        // Ids 16, 24 and 29 read differently named members on the two sides: rageAdd, strength and
        // maxMp here, mpAdd, score and maxRage in playerData. Match the switches by id, not by
        // name.
        case 16:
            return r.rageAdd;
        case 17:
            return r.agile;
        case 18:
            return r.critDmg;
        case 19:
            return r.dodge;
        case 20:
            return r.ridCrit;
        case 21:
            return r.hit;
        case 22:
            return r.block;
        case 23:
            return r.crit;
        case 24:
            return r.strength();
        case 29:
            return r.maxMp;
        case 100:
            return r.name();
        case 101:
            return r.gangId();
        case 106:
            return r.styleId();
        case 107:
            return r.weaponStyle();
        case 108:
            return sectName(r.gangId());
        default:
            // Nothing is not the same as 0: a role with hp 0 returns 0, while nothing sends toData
            // on to the player.
            return std::nullopt;
    }
}

rt::Value playerData(int id) {
    using P = PlayerData;
    switch (id) {
        case 1:
            return P::lv();
        case 2:
            return P::rmb();
        case 3:
            return P::gold();
        case 4:
            return P::learn();
        case 5:
            return P::exp();
        case 6:
            return P::maxExp();
        case 7:
            return P::hp();
        case 8:
            return P::maxHp();
        case 9:
            return P::vit();
        case 10:
            return P::maxVit();
        case 11:
            return P::normalAtt();
        case 12:
            return P::magicAtt();
        case 13:
            return P::normalDef();
        case 14:
            return P::magicDef();
        case 15:
            return P::mp();
        case 16:
            return P::mpAdd();
        case 17:
            return P::agile();
        case 18:
            return P::critDmg();
        case 19:
            return P::dodge();
        case 20:
            return P::ridCrit();
        case 21:
            return P::hit();
        case 22:
            return P::block();
        case 23:
            return P::crit();
        case 24:
            return P::score();
        case 25:
            return P::ge();
        case 26:
            return P::rank();
        case 27:
            return P::teamRank();
        case 28:
            return P::practice();
        case 29:
            return P::maxRage();
        case 100:
            return P::name();
        case 101:
            return P::gangId();
        case 106:
            return P::styleId();
        case 107:
            return P::weaponStyle();
        case 108:
            return sectName(P::gangId());
        default:
            // An unknown id yields the number 0, so DecodeString writes "0" for a reference such
            // as &200&.
            return 0;
    }
}

}  // namespace

const std::string& DataIdTo::toString(int id) {
    static const std::string none;
    const Names& props = lists().PROP_LIST;
    return id >= 0 && static_cast<size_t>(id) < props.size() ? props[id] : none;
}

int DataIdTo::toIconId(int id) {
    // ICON_LSIT: every entry of 0 to 80 is 1 but these.
    switch (id) {
        case 3:
            return 1000;
        case 4:
            return 2000;
        case 5:
            return 3000;
        case 9:
            return 629001;
        case 59:
            return 2;
        case 60:
            return 623011;
        case 61:
            return 4000;
        default:
            return id >= 0 && id <= 80 ? 1 : 0;
    }
}

rt::Value DataIdTo::toData(int id, const FightRoleBaseVO* role) {
    if (role) {
        // With a role, id 7 gives the role's hp, but id 3 is not in roleData and gives the
        // player's gold.
        if (auto value = roleData(id, *role)) return *value;
    }
    return playerData(id);
}

std::optional<std::string> DataIdTo::qualityToString(int quality) {
    return at(lists().DOWER, quality);
}

std::optional<std::string> DataIdTo::gangIdToString(int gangId) {
    return at(lists().GANG_TYPE, gangId);
}

std::optional<std::string> DataIdTo::campToString(int camp) {
    return at(lists().CAMP, camp);
}

std::optional<std::string> DataIdTo::buildingTypeToName(int buildingType) {
    return at(lists().BUILDING_TYPE_TO_NAME, buildingType);
}

std::optional<std::string> DataIdTo::getEquTypeName(int mainType) {
    return at(lists().EQU_TYPE, mainType);
}

std::optional<std::string> DataIdTo::getMateEquTypeName(int mainType) {
    return at(lists().MATE_EQU_TYPE, mainType);
}

std::optional<std::string> DataIdTo::getItemTypeName(int mainType, int minorType) {
    const auto& types = lists().ITEM_TYPE;
    auto it = types.find(mainType);
    // There are three outcomes: (3, 8) gives message 364, (1, 0) the empty text, and (5, 1)
    // nothing, because main type 5 has no entry.
    if (it == types.end()) return std::nullopt;
    return at(it->second, minorType);
}
