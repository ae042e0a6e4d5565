#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/StringUtil.h"

// The built-in message tables: nearly every text the client shows is asked for
// here by a fixed id. Each id has a simplified text (the map `obj1`) and a
// traditional one (`obj2`), both stored as written; nothing is converted at run
// time. The script comes from `fonts` of QvConfig, fixed before the first text
// is read; any value other than TRADITIONAL reads the simplified map.
//
//     std::string text = LanguageConfig::getMsg(99995);
//     std::string line = StringUtil::compose(LanguageConfig::markup(856), name, LanguageConfig::markup(857));
//
// The texts are fragments that callers join with values through compose,
// which escapes the values and keeps the fragments as they are. The
// table is constant data, so lookups allocate only the returned copy.
class LanguageConfig {
public:
    struct Message {
        int id;
        std::string_view simplified;
        std::string_view traditional;
    };

    // The text of the id in the chosen script; empty for an id without an
    // entry (see hasMsg), with no fallback to the other script.
    static std::string getMsg(int id);
    // The same text as a part of a composed text (StringUtil::compose), in
    // which it keeps any markup of its own.
    static StringUtil::Markup markup(int id) { return {getMsg(id)}; }
    static bool hasMsg(int id);
    // The text of the id in the map of the given script (1 `obj1`, 2 `obj2`,
    // anything else as 1); nothing for an id without an entry.
    static std::optional<std::string_view> find(int id, int script);
    // Every entry, in ascending id order.
    static std::span<const Message> messages();
};
