#include "game/view/ui/taskEvent/BaseTaskEvent.h"

#include <stdexcept>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

void BaseTaskEvent::start(const Row& row, CallBack callBack) {
    row_ = row;
    callBack_ = std::move(callBack);
    auto pool = BaseTaskEventPool::dict.find(row);
    if (pool != BaseTaskEventPool::dict.end()) pool->second->isUsing = true;
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                   rt::listener(this, &BaseTaskEvent::onTap));
}

void BaseTaskEvent::onTap(const rt::Value&) {
    hide();
}

void BaseTaskEvent::hide() {
    if (!row_) throw std::logic_error("no task event is playing");
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &BaseTaskEvent::onTap));
    const Row row = std::move(row_);
    row_.reset();
    auto pool = BaseTaskEventPool::dict.find(row);
    if (pool != BaseTaskEventPool::dict.end()) pool->second->isUsing = false;
    const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
    EventManager::dispatchEvent(key, key);
    CallBack callBack = std::move(callBack_);
    callBack_ = nullptr;
    if (callBack) callBack(nullptr);
}
