#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/value/Value.h"

// Deployment settings of the install: server hosts, channel ids and keys.
// They live in "settings.json" of the install folder, one object per class
// that reads them:
//
//     {"Config": {"SERVER_IP": "127.0.0.1"}}
//
// A run against another server names a file of its own instead (the
// client's --settings flag), so the install itself is never edited.
//
// Each class keeps its built-in default and takes the file's value only when
// the file has the key with the right kind of value, so a missing file or
// key changes nothing. Values are never logged: some of them are secrets.
class Settings {
public:
    // Reads the file again: the one given to setFile, else the install's.
    static void load();
    // Takes the settings from this file from now on (empty: the install's).
    static void setFile(std::filesystem::path file);
    // The value of section.key, or undefined; loads the file on first use.
    static const rt::Value& get(std::string_view section, std::string_view key);

private:
    static rt::Value read();

    static inline std::filesystem::path file_;
    static inline bool loaded = false;
    static inline rt::Value root;
};
