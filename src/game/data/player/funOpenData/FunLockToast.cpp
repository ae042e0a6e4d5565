/*
 * Builds the toast for a locked function by looking up its task by function id and joining the
 * task's name between two configured phrases.
 */
#include "game/data/player/funOpenData/FunLockToast.h"

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/TaskTable.h"

std::string FunLockToast::text(int funId) {
    auto task = TaskTable::dataByFunCode.find(funId);
    // Covers both an absent id and an entry holding a null pointer.
    const std::string name = task != TaskTable::dataByFunCode.end() && task->second ? task->second->name : "";
    return StringUtil::compose(LanguageConfig::markup(MSG_FINISH), " ", name, " ",
                               LanguageConfig::markup(MSG_OPENS_AFTER));
}

void FunLockToast::show(int funId) {
    Message::show(text(funId));
}
