#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/UiHelpTableVO.h"
#include "runtime/value/Value.h"

// The help table "ui_help_table": one text per row. The help frame shows the
// row a screen's help button names, the system menu draws the support numbers
// of rows 123001 and 123002, and the big loading screen rotates the rows of
// type 3 as tips. Row ids group by screen in their first three digits.
//
// Fetched once per table round through the versioned table loader (message
// 1075, type 100) and counted in with the table manager. Every arrival
// replaces the three containers whole; until the first one they are empty
// optionals, which readers take as "no text".
class UiHelpTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "ui_help_table";
    static constexpr int TIPS_TYPE = 3;

    using RowMap = std::unordered_map<int, std::shared_ptr<UiHelpTableVO>>;

    // Every row by id, the later of two with one id winning.
    static inline std::optional<RowMap> data;
    // The tips (rows of type 3) by id, the later of two with one id winning.
    static inline std::optional<RowMap> tipsData;
    // Every tip in the order the table holds them, duplicates of an id kept.
    static inline std::optional<std::vector<std::shared_ptr<UiHelpTableVO>>> tipsArr;

    // Starts the versioned fetch through UiHelpPack.
    static void init();
    // The loader's callback: the body is an array or object whose values are
    // rows [id, type, system, txt]. Values that are not such a row are left
    // out; a body of another kind gives empty containers. Reports the table.
    static void onTable(const rt::Value& table);

    // The tip under needId when there is one (an id of another type does not
    // count); otherwise a random tip; the empty text before the table came
    // or when it has no tips.
    static std::string getStrByNum(int needId = -1);

    // Back to the state before the first arrival, as a new process; for tests.
    static void reset();

private:
    static std::shared_ptr<UiHelpTableVO> readRow(const rt::Value& row);
    static void addRow(std::shared_ptr<UiHelpTableVO> vo);
};
