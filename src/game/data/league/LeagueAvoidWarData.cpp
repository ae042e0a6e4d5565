/*
 * Both requests register their reply handler before sending, so the answer finds it waiting, and
 * hand the reply to the caller without reading its code.
 */
#include "game/data/league/LeagueAvoidWarData.h"

#include <utility>

#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueAvoidWarPack.h"

void LeagueAvoidWarData::sendAvoidSure(Reply callBack) {
    ReplyWait::once(LeagueAvoidWarPack::eventOf(LeagueAvoidWarPack::AVOID_SURE), std::move(callBack));
    LeagueAvoidWarPack::sendAvoidSure();
}

void LeagueAvoidWarData::sendAvoidOver(Reply callBack) {
    ReplyWait::once(LeagueAvoidWarPack::eventOf(LeagueAvoidWarPack::AVOID_OVER), std::move(callBack));
    LeagueAvoidWarPack::sendAvoidOver();
}
