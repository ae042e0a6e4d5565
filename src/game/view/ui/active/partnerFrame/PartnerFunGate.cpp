#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"

bool PartnerFunGate::pass(int funId) {
    if (FunOpenData::isOpen(funId)) return true;
    Message::show(lockedText(funId));
    return false;
}

std::string PartnerFunGate::lockedText(int funId) {
    const auto row = TaskTable::dataByFunCode.find(funId);
    // A function no task opens still says that it is not open yet.
    const std::string task = row != TaskTable::dataByFunCode.end() && row->second ? row->second->name : "";
    return LanguageConfig::getMsg(1248) + " " + StringUtil::escapeHtml(task) + " " +
           LanguageConfig::getMsg(1252);
}
