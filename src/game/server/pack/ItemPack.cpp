/*
 * Encodes item and gem requests as JSON under the ITEM id and announces the replies. The table
 * fetches skip the local send because their version bytes are not JSON. Field checks are not made
 * on either path here.
 */
#include "game/server/pack/ItemPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& body) {
    ServerManager::send(PackConfig::ITEM, type, PackUtil::dataToJsonByte(body));
}

}  // namespace

std::string ItemPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void ItemPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ITEM, GET_TABLE, version);
}

void ItemPack::getGemLvUpTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ITEM, GET_GEM_LV_UP_TABLE, version);
}

// The value is nested as it stands: a count of 3 for table id 5 gives [5,3], while a pair [8,3]
// gives [5,[8,3]].
void ItemPack::use(int tableId, const rt::Value& value) {
    send(USE, rt::Value::array({tableId, value}));
}

// The view is copied into a string of its own, which becomes the third element after the id and
// the count.
void ItemPack::sell(int tableId, int num, std::string_view state) {
    send(SELL, rt::Value::array({tableId, num, std::string(state)}));
}

void ItemPack::gemLvUp(int itemId) {
    send(GEM_LV_UP, rt::Value(itemId));
}

void ItemPack::gemChange(int oldId, int newId) {
    send(GEM_CHANGE, rt::Value::array({oldId, newId}));
}

void ItemPack::getItem(int tableId, int num) {
    send(GET_ITEM, rt::Value::array({tableId, num}));
}

void ItemPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE, GET_GEM_LV_UP_TABLE})) {
        rt::log("pack", "ItemPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
