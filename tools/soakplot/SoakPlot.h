#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"

namespace soakplot {

// The columns of a table of numbers whose first line names them and whose
// first column is the time (the soak road's counts, one row a minute).
struct Table {
    std::vector<std::string> names;            // names[0] is the time's
    std::vector<std::vector<double>> columns;  // one per name, all as long
};

// Refuses a table without rows, a row of another width than the head and a
// cell that is not a finite number, naming the line.
rt::Result<Table> parse(std::string_view csv);

// One small line chart per column after the time, in a grid, each titled
// with its name and its first and last values; written as a PNG.
rt::Result<bool> plot(const Table& table, const std::filesystem::path& png);

}  // namespace soakplot
