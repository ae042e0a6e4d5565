/*
 * Turns scenario files into a map from whole-number keys to names. For each table, read loads the
 * file, parse picks the message's rows out of the JSON and keeps the valid ones, and add merges
 * them into the result, which of then looks keys up in. A failed file, text or message is logged
 * to stderr and leaves the map shorter instead of stopping the run.
 */
#include "DemoNames.h"

#include <cstdio>
#include <filesystem>

#include "runtime/codec/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/value/Value.h"

namespace artgen {

namespace {

void warn(const DemoNames::Table& table, const std::string& what) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "artgen: %.*s %d/%d: %s\n", int(table.file.size()), table.file.data(), table.id,
                 table.type, what.c_str());
}

bool isMessage(const rt::Value& message, const DemoNames::Table& table) {
    return message["id"].isInt() && message["type"].isInt() && message["id"].toInt() == table.id &&
           message["type"].toInt() == table.type;
}

// The rows a message carries: its own "json", or that of one of its parts.
const rt::Value& rowsOf(const rt::Value& message) {
    if (message["json"].isArray()) return message["json"];
    const rt::Value& parts = message["parts"];
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]["json"].isArray()) return parts[i]["json"];
    }
    return rt::Value::undefined();
}

// The first message (id, type) the scenario sends: a push on connection, or
// the reply of a rule.
const rt::Value& findRows(const rt::Value& scenario, const DemoNames::Table& table) {
    const rt::Value& pushes = scenario["onConnect"];
    for (size_t i = 0; i < pushes.size(); ++i) {
        // A message with the right id and type but no array of rows is passed over, so a later
        // match can still serve. Pushes are tried before replies and win over them.
        if (isMessage(pushes[i], table) && rowsOf(pushes[i]).isArray()) return rowsOf(pushes[i]);
    }
    const rt::Value& rules = scenario["rules"];
    for (size_t i = 0; i < rules.size(); ++i) {
        const rt::Value& replies = rules[i]["reply"];
        for (size_t j = 0; j < replies.size(); ++j) {
            if (isMessage(replies[j], table) && rowsOf(replies[j]).isArray()) return rowsOf(replies[j]);
        }
    }
    return rt::Value::undefined();
}

}  // namespace

DemoNames DemoNames::read(std::initializer_list<Table> tables) {
    DemoNames names;
    for (const Table& table : tables) {
        auto bytes = rt::fs::readAll(std::filesystem::path(TOVAN_DEMO_TABLES_DIR) / table.file);
        if (!bytes) {
            warn(table, bytes.error());
            continue;
        }
        const auto& b = bytes.value();
        names.add(parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), table));
    }
    return names;
}

void DemoNames::add(const DemoNames& more) {
    // insert skips keys already present, so the order of the tables given to read decides between
    // them.
    names_.insert(more.names_.begin(), more.names_.end());
}

DemoNames DemoNames::parse(std::string_view text, const Table& table) {
    DemoNames names;
    auto scenario = rt::Json::parse(text);
    if (!scenario) {
        warn(table, scenario.error());
        return names;
    }
    // rows refers into scenario, or is undefined when nothing matched, so scenario has to outlive
    // the loop below.
    const rt::Value& rows = findRows(scenario.value(), table);
    if (!rows.isArray()) {
        warn(table, "no such table");
        return names;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& key = rows[i][table.keyColumn];
        const rt::Value& name = rows[i][table.nameColumn];
        if (!rows[i].isArray() || !key.isInt() || !name.isString()) {
            warn(table, "row " + std::to_string(i) + " dropped: no whole key or no name");
            continue;
        }
        // emplace leaves an existing key alone: of two rows with key 201, the first gives the
        // name.
        names.names_.emplace(key.toInt(), std::string(name.stringView()));
    }
    return names;
}

std::string DemoNames::of(int key) const {
    const auto found = names_.find(key);
    // An empty name is stored and counts in size(), yet reads as the number, just as a missing key
    // does.
    return found == names_.end() || found->second.empty() ? std::to_string(key) : found->second;
}

}  // namespace artgen
