#pragma once

#include <string_view>

#include "runtime/value/Value.h"

// Deployment settings of the install: server hosts, channel ids and keys.
// They live in "settings.json" of the install folder, one object per class
// that reads them:
//
//     {"Config": {"SERVER_IP": "127.0.0.1"}}
//
// Each class keeps its built-in default and takes the file's value only when
// the file has the key with the right kind of value, so a missing file or
// key changes nothing. Values are never logged: some of them are secrets.
class Settings {
public:
    // Reads the file again from the install folder.
    static void load();
    // The value of section.key, or undefined; loads the file on first use.
    static const rt::Value& get(std::string_view section, std::string_view key);

private:
    static rt::Value read();

    static inline bool loaded = false;
    static inline rt::Value root;
};
