/*
 * Loads task-event scripts ahead of play and keeps count of the pools still at work. load picks a
 * pool type by doId, lists the pool under its row and starts it; the script's arrival then leads
 * through parsing and loadContent to loadOver, where a missing or unreadable script ends up as
 * well. When the count has run out, loadOver announces it, and then wakes the player waiting on
 * that pool, if there is one.
 */
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "game/Config.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/ui/taskEvent/Cartoon3DPool.h"
#include "game/view/ui/taskEvent/CartoonPool.h"
#include "game/view/ui/taskEvent/ChatPool.h"
#include "game/view/ui/taskEvent/ChoosePool.h"
#include "game/view/ui/taskEvent/DialoguePool.h"
#include "game/view/ui/taskEvent/FightPool.h"
#include "game/view/ui/taskEvent/GuidePool.h"
#include "runtime/codec/Xml.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace {

std::shared_ptr<BaseTaskEventPool> poolFor(int doId) {
    switch (doId) {
        case 3:
            return std::make_shared<CartoonPool>();
        case 4:
            return std::make_shared<DialoguePool>();
        case 5:
            return std::make_shared<ChoosePool>();
        case 7:
            return std::make_shared<ChatPool>();
        case 14:
            return std::make_shared<GuidePool>();
        case 25:
            return std::make_shared<FightPool>();
        case 32:
            return std::make_shared<Cartoon3DPool>();
        default:
            return nullptr;
    }
}

}  // namespace

BaseTaskEventPool::BaseTaskEventPool(std::string xmlPrefix) : XML_URL(std::move(xmlPrefix)) {}

void BaseTaskEventPool::load(const Row& row) {
    if (!row) return;
    auto pool = poolFor(row->doId);
    if (!pool) return;
    // Listed before the start, which may finish within the call. An older pool of the same row is
    // replaced here; if it is still loading, loading_ keeps it alive.
    dict[row] = pool;
    pool->start(row);
}

// Works one call behind: rows queued earlier are released first, then the given row joins the
// queue. del(A) only queues A; a later del(B) releases A, unless A is still pending, and queues B.
// A null row only sweeps the queue.
void BaseTaskEventPool::del(const Row& row) {
    const auto& pending = TaskEventData::needHandleDataList;
    for (auto it = needDel.begin(); it != needDel.end();) {
        if (std::find(pending.begin(), pending.end(), *it) != pending.end()) {
            ++it;
            continue;
        }
        auto pool = dict.find(*it);
        // A row queued twice has no entry left the second time and simply leaves the queue.
        if (pool != dict.end()) {
            if (!pool->second->isUsing) pool->second->dispose();
            dict.erase(pool);
        }
        it = needDel.erase(it);
    }
    if (row && dict.count(row)) needDel.push_back(row);
}

void BaseTaskEventPool::clearAll() {
    for (const auto& [row, pool] : dict) {
        if (!pool->isUsing) pool->dispose();
    }
    dict.clear();
    needDel.clear();
    // These pools may still finish later, and must not wake a player by then.
    for (const auto& pool : loading_) pool->loadEndCall = nullptr;
    loading_.clear();
    loadingNum = 0;
}

void BaseTaskEventPool::beginLoading() {
    ++loadingNum;
    // shared_from_this needs a shared_ptr that already owns the pool, so this cannot be called
    // from a constructor.
    loading_.insert(std::static_pointer_cast<BaseTaskEventPool>(shared_from_this()));
}

void BaseTaskEventPool::start(const Row& row) {
    beginLoading();
    xmlUrl = Config::ASSET_URL + std::string(SCRIPT_FOLDER) + XML_URL + std::to_string(row->doAcc) + ".xml";
    // The loader may answer inside load().
    EventManager::addEventListener(LoadManager::eventOf(xmlUrl),
                                   rt::listener(this, &BaseTaskEventPool::onXmlLoaded));
    LoadManager::load(xmlUrl);
}

void BaseTaskEventPool::onXmlLoaded(const rt::Value& bytes) {
    // Removed before the bytes are handled, so another load of the same address does not run this
    // pool again.
    EventManager::removeEventListener(LoadManager::eventOf(xmlUrl),
                                      rt::listener(this, &BaseTaskEventPool::onXmlLoaded));
    onXmlOver(bytes);
}

void BaseTaskEventPool::onXmlOver(const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) {
        rt::log("taskEvent", "script " + xmlUrl + " could not be loaded; its event has no steps");
        // On either failure len stays 0 and loadContent is skipped, so a waiting player is still
        // woken.
        loadOver();
        return;
    }
    auto parsed = rt::Xml::parse(file->view());
    if (!parsed) {
        rt::log("taskEvent", "script " + xmlUrl + " is not XML; its event has no steps");
        loadOver();
        return;
    }
    xml = parsed.value();
    // Set before loadContent, so an override can already rely on both xml and len.
    len = static_cast<int>(root().children("Step").size());
    loadContent();
}

rt::XmlNode BaseTaskEventPool::root() const {
    return xml.root();
}

// A script alone needs nothing more. An override that loads further content has to reach loadOver
// itself, or loadingNum never falls back to 0.
void BaseTaskEventPool::loadContent() {
    loadOver();
}

void BaseTaskEventPool::dispose() {}

void BaseTaskEventPool::loadOver() {
    // A second call stops here, so a pool lowers the count only once.
    if (!isLoading) return;
    isLoading = false;
    --loadingNum;
    // Kept alive to the end of this call: the last owner may be loading_.
    auto self = shared_from_this();
    loading_.erase(std::static_pointer_cast<BaseTaskEventPool>(self));
    if (loadingNum <= 0) EventManager::dispatchEvent(LOAD_OVER, true);
    if (loadEndCall) {
        // Moved out first, so that it runs once and stays intact even if the call sets a new
        // loadEndCall.
        auto call = std::move(loadEndCall);
        loadEndCall = nullptr;
        call();
    }
}
