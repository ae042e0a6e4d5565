#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/value/Value.h"

class SkillVO;

// The partner roster: every partner the player owns, in roster order (higher
// level, then higher quality, then higher kind id first), the ready-for-battle
// set, the memoir's kinds, the trait screens' list, and the requests of every
// partner screen (message 1100).
//
// init runs at each login: it empties the lists, joins the start-up barrier
// (the login roster reports) and listens for the pushes. dataPool keeps every
// partner received since init, also those that left the roster; heroData
// keeps the first partner of each kind.
//
// The fighting party of LineupData follows the ready set: a partner that
// becomes ready and aids nobody joins it, one that stops being ready, starts
// to aid, resigns or is passed on leaves it. These changes are made before
// the server answers and are not undone on a refusal; later pushes bring the
// server's state.
//
// Requests for a partner the roster has never received are not sent; their
// callback runs at once (with null for a reply), so the screen's busy
// indicator still goes.
class PartnerData {
public:
    static constexpr EventName UPDATE = "partner_data_update";
    static constexpr EventName UPDATE_BY_PASS_ON = "update_partner_data_by_pass_on";
    static constexpr EventName MATE_RESIGN_UPDATE = "partner_data_mate_resign_update";
    static constexpr EventName CHECK_CLEAN_PARTNER_LIST_PREVTILE = "update_partner_clean_prevtile";
    static constexpr int TRAIT_lIMIT = 1;

    using Partner = std::shared_ptr<PartnerVO>;
    using Done = std::function<void()>;
    using Reply = std::function<void(const rt::Value&)>;

    static inline std::vector<Partner> data;
    static inline std::unordered_map<int, Partner> dataPool;
    static inline std::vector<Partner> heroData;
    static inline std::vector<Partner> traitData;
    static inline std::vector<int> readyArr;
    // Ingots the server's price table overwrites (rows 15, 16, 17).
    static inline int SPEND_WASH_SKILL = 20;
    static inline int SPECIAL_WASH = 20;
    static inline int ESPECIAL_WASH = 100;

    static void init();

    static void aid(const Partner& vo, int byServerId, int index, Done callBack);
    static void cancelAid(const Partner& vo, Done callBack);
    static void readyBattle(const Partner& currVO, Done callBack);
    static void cancelReady(const Partner& currVO, Done callBack);
    static void train(int serverId, Reply callBack);
    static void specialTrain(int serverId, Reply callBack);
    static void especialTrain(int serverId, Reply callBack);
    static void saveTrain(int serverId, Done callBack);
    // data is [[victim serverIds], host serverId].
    static void passOn(const rt::Value& data, Done callBack);
    static void skillUp(int serverId, Done callBack);
    static void styleUp(int serverId, int styleId, Done callBack);
    // Calls back with a preview of the washed skill: level 1, first style 1.
    static void washSkill(int serverId, std::function<void(std::shared_ptr<SkillVO>)> callBack);
    static void saveSkill(int serverId, Done callBack);
    // Calls back with the given partner's serverId; 0 when the reply names
    // none.
    static void chooseMyPartner(int idx, std::function<void(int)> callBack);

    static void delPartner(const std::vector<Partner>& list);
    static void resignPartner(const Partner& vo);
    static void addReadyBattle(const Partner& vo);
    static void delReadyBattle(const Partner& vo);
    static bool isReadyBattle(const Partner& vo);
    static bool isRelation(const Partner& byAid, const Partner& self);
    static bool isByAid(const Partner& vo);
    static std::vector<Partner> selectMateOfSkill(int minorType);
    // Null when the roster never received that partner.
    static Partner getPartner(int serverId);

    // The roster order; a strict ordering.
    static bool soft(const Partner& a, const Partner& b);

    static void reset();

private:
    static void onUpdateAll(const rt::Value& payload);
    static void onUpdateOne(const rt::Value& payload);
    static void onReadyList(const rt::Value& payload);
    static void addToPool(const Partner& vo);
    static void sortLists();
    static bool knows(int serverId);

    static inline bool received_ = false;
};
