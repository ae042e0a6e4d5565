#include "engine/manager/PoolManager.h"

#include <algorithm>

PoolManager::Pools& PoolManager::pools() {
    static Pools map;
    return map;
}

std::shared_ptr<void> PoolManager::take(std::type_index type) {
    auto it = pools().find(type);
    if (it == pools().end() || it->second.empty()) return nullptr;
    // The most recently added one, whose memory is the likeliest still warm.
    std::shared_ptr<void> object = std::move(it->second.back());
    it->second.pop_back();
    return object;
}

void PoolManager::put(std::type_index type, std::shared_ptr<void> object) {
    auto& pool = pools()[type];
    if (std::find(pool.begin(), pool.end(), object) != pool.end()) return;
    pool.push_back(std::move(object));
}

size_t PoolManager::count(std::type_index type) {
    auto it = pools().find(type);
    return it == pools().end() ? 0 : it->second.size();
}

void PoolManager::gc() {
    // Moved out first: an object's destructor may itself use the pool.
    Pools dropped = std::move(pools());
    pools().clear();
}
