#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/value/Value.h"

// Reads a list of buff records (null for none) into out; false when the list
// or any of its records is malformed.
inline bool readBuffList(const rt::Value& list, std::vector<std::shared_ptr<BuffReportVO>>& out) {
    if (list.isNull()) return true;
    if (!list.isArray()) return false;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        auto buff = BuffReportVO::serverDataToVO(list[i]);
        if (!buff) return false;
        out.push_back(std::move(buff));
    }
    return true;
}
