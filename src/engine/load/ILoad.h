#pragma once

#include <string>

// A pooled loader of LoadManager: it fetches one path at a time and reports
// the bytes, or null, through LoadManager::loadOver on a later turn of the
// loop, after which it goes back to the pool for the next path.
class ILoad {
public:
    virtual ~ILoad() = default;
    virtual void load(const std::string& path) = 0;
};
