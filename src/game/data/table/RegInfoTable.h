#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/Point.h"

// stand-in: subsystem 6 (world scene)
// The region layouts by the owner's sect: the spots of the wild NPCs, in
// region pixels.
class RegInfoTable {
public:
    struct Row {
        std::vector<rt::Point> wild;
    };
    static inline std::unordered_map<int, std::shared_ptr<Row>> data;

    static std::shared_ptr<Row> getTableVO(int gangId) {
        auto found = data.find(gangId);
        return found == data.end() ? nullptr : found->second;
    }
};
