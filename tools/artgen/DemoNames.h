#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace artgen {

// The names the demo world's tables give its things, so placeholder art
// carries the name a player reads beside it rather than a bare id. The
// tables are the rows the scripted server sends (its scenario files: a
// push of "onConnect" or a rule's reply, either as the message's "json" or
// in its "json" part), and the same rows the client reads, so art and
// screens never name a thing twice.
//
//     const DemoNames partners = DemoNames::read({{"partners.json", 1101, 100, 3, 1}});
//     tall.fitLabel(partners.of(201), 36, 0xffffff, 270);  // "林冲"
//
// Rows are checked as they are read: one that is not an array, whose key
// is not a whole number or whose name is not a text is dropped and logged.
class DemoNames {
public:
    struct Table {
        // A scenario file of the demo folder.
        std::string_view file;
        // The message that carries the rows.
        int id;
        int type;
        // The columns of the key (the id the art is asked for by) and the name.
        size_t keyColumn;
        size_t nameColumn;
    };

    // The tables from the demo world's scenario folder, the first naming a
    // key winning (a table may list a key once per level); a file or message
    // that cannot be read adds nothing, and is logged.
    static DemoNames read(std::initializer_list<Table> tables);
    // The table from a scenario file's text.
    static DemoNames parse(std::string_view text, const Table& table);
    // Adds the names of more that this one lacks.
    void add(const DemoNames& more);

    // The name of key, or key itself where the table names nothing for it.
    std::string of(int key) const;
    size_t size() const { return names_.size(); }

private:
    std::map<int, std::string> names_;
};

}  // namespace artgen
