/*
 * Carries one task-event row from its start to its reported end on a player that is used again
 * afterwards. start looks up the row's pool, claims it and shows the event, at once or through a
 * callback left on a pool that is still loading. hide lets the pool go, empties the player and
 * only then reports the end.
 */
#include "game/view/ui/taskEvent/BaseTaskEvent.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "runtime/io/Log.h"

namespace {

void reportEnd(const BaseTaskEvent::Row& row, const BaseTaskEvent::CallBack& back,
               const BaseTaskEvent::Row& followUp) {
    const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
    EventManager::dispatchEvent(key, key);
    if (back) back(followUp);
}

}  // namespace

void BaseTaskEvent::start(const Row& row, CallBack back) {
    auto found = BaseTaskEventPool::dict.find(row);
    if (found == BaseTaskEventPool::dict.end() || !found->second) {
        // A row whose script was never loaded has nothing to show; it still
        // reports its end so that the story goes on.
        rt::log("taskEvent", "task event " + std::to_string(row->doId) + "," + std::to_string(row->doAcc) +
                                 " has no script; it ends at once");
        reportEnd(row, back, nullptr);
        return;
    }
    step = 0;
    backTaskEventTableVO.reset();
    taskEventTableVO = row;
    callBack = std::move(back);
    pool = found->second;
    // While this is set, a release of the row only drops the pool from dict and leaves disposing
    // it to hide.
    pool->isUsing = true;
    if (!pool->isLoading) {
        show();
        return;
    }
    waiting_ = true;
    SmallLoading::show(0, false);
    pool->loadEndCall = [this] { loadOver(); };
}

BaseTaskEvent::~BaseTaskEvent() {
    // The callback holds a bare this, so it must not outlive a player that is still waiting.
    if (waiting_ && pool) pool->loadEndCall = nullptr;
}

void BaseTaskEvent::loadOver() {
    // Cleared before show, because show may end the run at once, and hide would then treat it as
    // still waiting.
    waiting_ = false;
    show();
    SmallLoading::hide();
}

int BaseTaskEvent::len() const {
    return pool ? pool->len : 0;
}

rt::XmlNode BaseTaskEvent::stepXml() const {
    if (!pool || step < 0) return {};
    auto steps = pool->xml.root().children("Step");
    return step < static_cast<int>(steps.size()) ? steps[step] : rt::XmlNode{};
}

void BaseTaskEvent::hide() {
    if (!pool) return;
    if (waiting_) {
        // The pool's loading may still end; what it would show is gone.
        waiting_ = false;
        pool->loadEndCall = nullptr;
        SmallLoading::hide();
    }
    const auto ended = std::move(pool);
    pool.reset();
    ended->isUsing = false;
    auto held = BaseTaskEventPool::dict.find(taskEventTableVO);
    // A pool that was dropped from dict or replaced by a reload during the run has no other owner
    // to dispose it; one still listed stays ready. The lookup needs the row, so it comes before
    // the row is moved out.
    if (held == BaseTaskEventPool::dict.end() || held->second != ended) ended->dispose();
    const Row row = std::move(taskEventTableVO);
    taskEventTableVO.reset();
    CallBack back = std::move(callBack);
    callBack = nullptr;
    Row followUp = std::move(backTaskEventTableVO);
    backTaskEventTableVO.reset();
    reportEnd(row, back, followUp);
}
