// Any bytes as the store's file: the store must open (moving a broken file
// aside), treat unreadable values as absent, and take new values and flush.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "FuzzFolder.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueGraph.h"
#include "runtime/value/ValueObject.h"

namespace {

// The input's folder, set up once.
const std::filesystem::path& folder() {
    // Runs on the first call only, and folder() is called before a store is made, so the store
    // finds its storage already set.
    static const bool ready = [] {
        const std::filesystem::path& dir = fuzz::tempFolder();
        rt::Folders::setStorage(dir);
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)ready;
    return fuzz::tempFolder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& dir = folder();
    std::error_code ec;
    // Clears what the previous input left, including files the store made or moved aside, so that
    // each run starts from its own bytes alone.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove(entry.path(), ec);
    if (!rt::fs::writeAtomic(dir / "tovan.db", std::span<const uint8_t>(data, size)).ok()) __builtin_trap();

    {
        // The block closes this store before the second one opens, so the value checked below has
        // to come from the file.
        rt::LocalStore store("tovan");
        if (!store.persistent()) __builtin_trap();
        // Reading each key decodes whatever the input held there; breaking cycles lets values that
        // refer to themselves be freed.
        for (const std::string& key : store.keys()) rt::ValueGraph::breakCycles(store.get(key));
        store.set("fuzz", rt::Value::object({{"n", 1}}));
        if (!store.flush()) __builtin_trap();
    }
    rt::LocalStore again("tovan");
    // Must hold even if the input already had a "fuzz" key of another kind.
    if (!again.get("fuzz")["n"].isNumber()) __builtin_trap();
    for (const std::string& key : again.keys()) rt::ValueGraph::breakCycles(again.get(key));
    return 0;
}
