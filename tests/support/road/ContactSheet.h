#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/value/Result.h"
#include "runtime/zip/Image.h"

namespace tovan::test {

// Full-size pictures of a walkthrough's steps, for a person to look at: the
// quarter-size references that roads compare are too small to show an
// overlap or a cut title. Each step is written as the window showed it to
// snapshots/SHEET/NAME.png beside the test program; the sheet
// snapshots/SHEET.png lays out every step written so far, by any case, in
// the order of their names, COLUMNS to a row. SHEET is the walkthrough's
// unless a road names its own.
//
//     ContactSheet::keep("01-account-form", road.snapshot().value());
//     ContactSheet::compose();
class ContactSheet {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int GAP = 12;
    static constexpr std::string_view WALKTHROUGH = "walkthrough";

    static std::filesystem::path folder(std::string_view sheet = WALKTHROUGH);
    static std::filesystem::path sheetPath(std::string_view sheet = WALKTHROUGH);
    static bool keep(const std::string& name, const rt::Image& image, std::string_view sheet = WALKTHROUGH);
    // Writes the sheet of every step in folder(sheetName); the sheet itself.
    static rt::Result<rt::Image> compose(std::string_view sheetName = WALKTHROUGH);
};

}  // namespace tovan::test
