#include "game/view/league/LeagueManager.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/view/ui/progress/BusyReply.h"

namespace {

constexpr int MSG_AT_WAR = 550;
// The challenge's result codes 0 to 8 toast messages 551 to 559.
constexpr int MSG_FIRST_RESULT = 551, LAST_RESULT = 8;

}  // namespace

void LeagueManager::init() {
    EventManager::addEventListener(CHALLENGE, rt::listener(&LeagueManager::onChallenge));
}

void LeagueManager::onChallenge(const rt::Value& leagueId) {
    if (LeagueFightData::fightState != 0) {
        Message::show(LanguageConfig::getMsg(MSG_AT_WAR));
        return;
    }
    // The wait ends on the result or after the time-out (a lost connection
    // included); a result that comes after the time-out is not toasted.
    auto finish = BusyReply::begin(0);
    LeagueFightData::sendChallenge(leagueId.toInt(), [finish](int code) {
        if (!finish()) return;
        if (code >= 0 && code <= LAST_RESULT) Message::show(LanguageConfig::getMsg(MSG_FIRST_RESULT + code));
    });
}
