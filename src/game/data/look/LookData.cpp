#include "game/data/look/LookData.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/server/pack/LookPack.h"
#include "runtime/io/Log.h"

std::string LookData::eventOf(int uid) {
    return std::string(UPDATE) + std::to_string(uid);
}

void LookData::init() {
    fightRoleVO.reset();
    equList.fill(nullptr);
}

void LookData::look(int uid) {
    // The hub refuses the same callback twice: a second look at the same
    // uid before the reply sends again and is answered once.
    EventManager::addEventListener(LookPack::eventOf(uid), rt::listener(&LookData::onReply));
    LookPack::look(uid);
}

void LookData::onReply(const rt::Value& arr) {
    const int uid = arr[0].toInt();
    EventManager::removeEventListener(LookPack::eventOf(uid), rt::listener(&LookData::onReply));
    equList.fill(nullptr);
    // A role the server cannot give, or one that does not read, is a failed look.
    fightRoleVO = arr[1].isNumber() ? nullptr : FightRoleBaseVO::serverDataToVO(arr[1]);
    if (!fightRoleVO) {
        if (!arr[1].isNumber()) rt::log("pack", "LookPack dropped a fight role that does not read");
        Message::show(LanguageConfig::getMsg(MSG_QUERY_ERROR));
    } else {
        const rt::Value& pieces = arr[2];
        for (size_t i = 0; i < pieces.size(); ++i) {
            auto piece = EquVO::serverDataToVO(pieces[i]);
            if (!piece) continue;
            auto row = EquTable::data.find(piece->tableId);
            if (row == EquTable::data.end() || !row->second) continue;
            const int slot = row->second->mainType - 1;
            if (slot < 0 || slot >= SLOTS) continue;
            equList[static_cast<size_t>(slot)] = std::move(piece);
        }
    }
    EventManager::dispatchEvent(eventOf(uid), true);
}
