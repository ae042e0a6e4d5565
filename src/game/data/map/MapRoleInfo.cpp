/*
 * Ties a player record to its summary event: create subscribes before it sends the lookup, dispose
 * takes the same listener off, and onBaseRole tells a first answer from a later one by whether
 * baseRoleVO is null.
 */
#include "game/data/map/MapRoleInfo.h"

#include "engine/event/EventManager.h"
#include "game/data/map/MapRoleData.h"
#include "game/server/pack/AttrPack.h"

std::shared_ptr<MapRoleInfo> MapRoleInfo::create(int32_t uid) {
    auto info = std::make_shared<MapRoleInfo>();
    info->uid = uid;
    EventManager::addEventListener(info->summaryEvent(), rt::listener(info.get(), &MapRoleInfo::onBaseRole));
    AttrPack::selectBaseRoleFromUid(uid);
    return info;
}

void MapRoleInfo::dispose() {
    EventManager::removeEventListener(summaryEvent(), rt::listener(this, &MapRoleInfo::onBaseRole));
    QvEventDispatcher::dispose();
}

std::string MapRoleInfo::summaryEvent() const {
    return AttrPack::roleFromUidEvent(uid);
}

void MapRoleInfo::onBaseRole(const rt::Value& arr) {
    // This share keeps the record alive should a listener drop it during the dispatch.
    auto self = std::static_pointer_cast<MapRoleInfo>(shared_from_this());
    if (!baseRoleVO) {
        baseRoleVO = BaseRoleVO::serverDataToVO(arr);
        // An unreadable answer leaves baseRoleVO null, so the next one counts as the first.
        if (baseRoleVO)
            EventManager::dispatchEvent(MapRoleData::ADD_MAP_ROLE,
                                        rt::Value(std::static_pointer_cast<rt::Object>(self)));
        return;
    }
    if (BaseRoleVO::serverDataToVO(arr, baseRoleVO)) dispatchEvent(UPDATE_BASE_ROLE, true);
}
