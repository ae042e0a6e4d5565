/*
 * Reads the settings object from disk when first asked and answers lookups from the copy kept in
 * memory. A missing, unreadable or malformed file leaves that copy undefined.
 */
#include "engine/system/Settings.h"

#include <utility>

#include "runtime/codec/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

rt::Value Settings::read() {
    const auto file = file_.empty() ? rt::Folders::install() / "settings.json" : file_;
    if (!rt::fs::exists(file)) {
        // A file asked for by name is expected; the install may have none.
        if (!file_.empty()) rt::log("settings", file.string() + " does not exist");
        return {};
    }
    auto bytes = rt::fs::readAll(file);
    if (!bytes) {
        rt::log("settings", "settings.json unreadable: " + bytes.error());
        return {};
    }
    rt::ByteArray text(std::move(bytes).value());
    text.pad();
    auto parsed = rt::Json::parse(text);
    if (!parsed) {
        // The parser's reason names a place in the text, not its content.
        rt::log("settings", "settings.json is not JSON: " + parsed.error());
        return {};
    }
    if (!parsed.value().isObject()) {
        rt::log("settings", "settings.json does not hold an object");
        return {};
    }
    return parsed.value();
}

void Settings::setFile(std::filesystem::path file) {
    file_ = std::move(file);
    // Only marks the old values stale; the next get() reads the new file.
    loaded = false;
}

void Settings::load() {
    root = read();
    // Set even when read() came back undefined, so a bad file is logged once and not at each
    // lookup.
    loaded = true;
}

const rt::Value& Settings::get(std::string_view section, std::string_view key) {
    if (!loaded) load();
    // A reference, not a copy: load() replaces root, so don't keep it across a reload.
    return root[section][key];
}
