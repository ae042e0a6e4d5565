// Any text as a script's static path: reading and calling through it reach
// only what was registered, never more than five arguments, and never fail.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/util/DebugUtil.h"
#include "engine/util/StaticPath.h"

namespace {

void registerOnce() {
    static const bool done = [] {
        StaticPath::registerMember("game.PlayerData.lv", [] { return rt::Value(12); });
        StaticPath::registerMember("game.PlayerData.info", [] {
            return rt::Value::object({{"list", rt::Value::array({1, rt::Value::array({2})})}, {"name", "a"}});
        });
        // A class that leads back to itself, so paths can walk as far as they like.
        StaticPath::registerMember("T.self", [] { return rt::Value(StaticPath::find("T")); });
        StaticPath::registerFunction("T.f", [](const std::vector<rt::Value>& args) {
            if (args.size() > DebugUtil::MAX_ARGUMENTS) __builtin_trap();
        });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registerOnce();
    std::string_view path(reinterpret_cast<const char*>(data), size);
    rt::Value value = DebugUtil::executionStaticValue(path);
    if (auto found = value.native<StaticPathClass>()) {
        if (StaticPath::find(found->name()) != found) __builtin_trap();
    }
    DebugUtil::executionStaticFun(path);
    DebugUtil::executionFunToTarget(path, rt::Value(StaticPath::find("T")));
    return 0;
}
