#pragma once

#include <filesystem>
#include <string>

#include "runtime/value/Result.h"
#include "runtime/zip/Image.h"

namespace tovan::test {

// Full-size pictures of a walkthrough's steps, for a person to look at: the
// quarter-size references that roads compare are too small to show an
// overlap or a cut title. Each step is written as the window showed it to
// snapshots/walkthrough/NAME.png beside the test program; the sheet
// snapshots/walkthrough.png lays out every step written so far, by any
// case, in the order of their names, COLUMNS to a row.
//
//     ContactSheet::keep("01-account-form", road.snapshot().value());
//     ContactSheet::compose();
class ContactSheet {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int GAP = 12;

    static std::filesystem::path folder();
    static std::filesystem::path sheetPath();
    static bool keep(const std::string& name, const rt::Image& image);
    // Writes the sheet of every step in folder(); the sheet itself.
    static rt::Result<rt::Image> compose();
};

}  // namespace tovan::test
