#include "game/data/player/funOpenData/FunLockToast.h"

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/TaskTable.h"

std::string FunLockToast::text(int funId) {
    auto task = TaskTable::dataByFunCode.find(funId);
    const std::string name = task != TaskTable::dataByFunCode.end() && task->second ? task->second->name : "";
    // The toast shows markup, and the task's name comes from the server's table.
    return LanguageConfig::getMsg(MSG_FINISH) + " " + StringUtil::escapeHtml(name) + " " +
           LanguageConfig::getMsg(MSG_OPENS_AFTER);
}

void FunLockToast::show(int funId) {
    Message::show(text(funId));
}
