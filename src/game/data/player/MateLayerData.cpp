/*
 * Holds the layer records the server sends and passes look and upgrade requests on to it. onInit
 * checks and stores the records, getRecord hands them out, and upgradeMateLayer needs a stored one
 * before it can send. Handlers are registered before the request goes out.
 */
#include "game/data/player/MateLayerData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LayerPack.h"
#include "runtime/io/Log.h"

namespace {

std::string replyEvent(int type) {
    return LayerPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data",
            "MateLayerData dropped message 1201 type " + std::to_string(type) + ": " + std::string(why));
}

// The size is tested before the fields are read. [7, 12, 1, 0] passes, while [7, 12, 0, 0] fails
// because layers start at 1; no upper bound is checked.
bool isRecord(const rt::Value& record) {
    return record.isArray() && record.size() >= 4 && record[0].isInt() && record[1].isInt() &&
           record[2].isInt() && record[3].isInt() && record[2].toInt() >= 1 && record[3].toInt() >= 0;
}

}  // namespace

void MateLayerData::init() {
    mateLayerDataByMateId.clear();
    EventManager::addEventListener(replyEvent(LayerPack::INIT_MATE_LAYER),
                                   rt::listener(&MateLayerData::onInit));
}

// The records lie one level down, in payload[0]. A malformed one is logged and skipped, so the
// others still arrive, and partners the list does not name keep what they had.
void MateLayerData::onInit(const rt::Value& payload) {
    const rt::Value& records = payload[0];
    if (!records.isArray()) return dropped(LayerPack::INIT_MATE_LAYER, "not [[layer records]]");
    for (size_t i = 0; i < records.size(); ++i) {
        if (!isRecord(records[i])) {
            dropped(LayerPack::INIT_MATE_LAYER, "record " + std::to_string(i) + " is malformed");
            continue;
        }
        // The key is field 1, the partner, not field 0, the record's own id.
        mateLayerDataByMateId[records[i][1].toInt()] = records[i];
    }
}

rt::Value MateLayerData::getRecord(int serverId) {
    auto found = mateLayerDataByMateId.find(serverId);
    return found == mateLayerDataByMateId.end() ? rt::Value() : found->second;
}

// The reply reaches the caller unchecked and nothing of it is stored.
void MateLayerData::lookMateLayer(int id, std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(replyEvent(LayerPack::LOOK_MATE_LAYER),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (callBack) callBack(reply);
                    });
    LayerPack::lookMateLayer(id);
}

void MateLayerData::upgradeMateLayer(int serverId, std::function<void(const std::string&, bool)> callBack) {
    rt::Value record = getRecord(serverId);
    if (record.isUndefined()) {
        rt::log("data", "MateLayerData: partner " + std::to_string(serverId) + " has no layer record");
        if (callBack) callBack(LanguageConfig::getMsg(MSG_FAIL), false);
        return;
    }
    ReplyWait::once(replyEvent(LayerPack::UPGRADE_MATE_LAYER),
                    [record, callBack = std::move(callBack)](const rt::Value& reply) {
                        // A success answers [layer, step]; a layer below 1 or a missing number
                        // counts as refusal and leaves the record untouched. With record [7, 12,
                        // 2, 3] the reply [3, 0] makes it [7, 12, 3, 0].
                        const bool ok = reply[0].isInt() && reply[0].toInt() >= 1 && reply[1].isInt() &&
                                        reply[1].toInt() >= 0;
                        if (ok) {
                            record.set(2, reply[0]);
                            record.set(3, reply[1]);
                        }
                        if (callBack) callBack(LanguageConfig::getMsg(ok ? MSG_SUCCESS : MSG_FAIL), ok);
                    });
    // The server is asked by the record's own id, so the partner's serverId serves only for the
    // look-up.
    LayerPack::upgradeMateLayer(record[0].toInt());
}
