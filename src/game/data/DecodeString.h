#pragma once

#include <string>
#include <string_view>

class ITableRow;

// Expands the templates in texts of server tables and task-event scripts:
//
//   &5&            the player's property 5 (DataIdTo::toData), here experience
//   {key|a,x;b,y}  the choice whose key matches: x when key is "a", y for "b";
//                  the key is usually a property reference, so one template
//                  serves every sect, camp or figure
//   #num#          the field num of a table row (replaceField)
//
//     DecodeString::decode("&100& {&101&|1,goes east;2,goes west}");
//     // "Wanderer goes west" for a player named Wanderer in sect 2
//
// What an expansion inserts (a value, a chosen text, a field) is never
// scanned again. The player's name is typed by a player and may hold any of
// the marks; scanned again, "&100&" as a name would expand into itself
// forever and "{" or "|" in it would break the choices around it.
class DecodeString {
public:
    // Property references first, then keyed choices, as described above. A
    // reference that reads as no number (0, "x", a blank) stays as written.
    static std::string decode(std::string_view text);

    // Replaces each "#field#" whose name is a field of row by the field's
    // value as text; other pairs stay as written, marks included. A null row
    // has no fields.
    static std::string replaceField(const ITableRow* row, std::string_view text);

    // Colours the lines of an effect description: each line between "<br>"s
    // becomes a FONT element of size 20 and letter spacing 2 followed by
    // "<br>", the "获得效果：" heading in gold and the effects in green. A
    // text of one line is returned unchanged.
    static std::string replaceColor(std::string_view text);
};
