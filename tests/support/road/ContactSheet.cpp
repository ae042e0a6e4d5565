/*
 * Collects step pictures as PNG files in one folder per sheet and lays them out on a single grid
 * image. The two halves share nothing but that folder: keep adds a file, and compose reads back
 * whatever is there, so steps from separate processes end up on one sheet.
 */
#include "support/road/ContactSheet.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/io/FileSystem.h"
#include "runtime/zip/Png.h"
#include "support/Snapshot.h"

namespace tovan::test {

namespace fsys = std::filesystem;

fsys::path ContactSheet::folder(std::string_view sheet) {
    return snapshot_detail::outputFolder() / sheet;
}

// Beside the step folder, not in it, so compose does not pick up an earlier sheet as a step.
fsys::path ContactSheet::sheetPath(std::string_view sheet) {
    return snapshot_detail::outputFolder() / (std::string(sheet) + ".png");
}

bool ContactSheet::keep(const std::string& name, const rt::Image& image, std::string_view sheet) {
    std::error_code ec;
    fsys::create_directories(folder(sheet), ec);
    const std::vector<uint8_t> png = rt::Png::encode(image);
    // Cases run side by side: a sheet being composed never reads half a file.
    return !png.empty() && rt::fs::writeAtomic(folder(sheet) / (name + ".png"), png).ok();
}

rt::Result<rt::Image> ContactSheet::compose(std::string_view sheetName) {
    std::vector<fsys::path> names;
    std::error_code ec;
    // With ec a missing folder gives an empty range instead of throwing, and ends in the "no step
    // was kept" failure.
    for (const auto& entry : fsys::directory_iterator(folder(sheetName), ec))
        if (entry.path().extension() == ".png") names.push_back(entry.path());
    // Directory order is unspecified. The sort is by text, so "10-x" comes before "2-x" unless
    // numbers are padded.
    std::sort(names.begin(), names.end());
    std::vector<rt::Image> steps;
    int width = 0, height = 0;
    for (const auto& name : names) {
        auto bytes = rt::fs::readAll(name);
        if (!bytes) continue;
        auto image = rt::Png::decode(bytes.value());
        if (!image) continue;
        width = std::max(width, image.value().width);
        height = std::max(height, image.value().height);
        steps.push_back(std::move(image).value());
    }
    if (steps.empty()) return rt::Result<rt::Image>::failure("no step was kept");
    // Fewer steps than COLUMNS narrow the sheet; the row count rounds up, so 7 steps in 3 columns
    // take (7 + 2) / 3 = 3 rows.
    const int columns = std::min<int>(COLUMNS, int(steps.size()));
    const int rows = (int(steps.size()) + columns - 1) / columns;
    rt::Image sheet;
    sheet.width = columns * width + (columns + 1) * GAP;
    sheet.height = rows * height + (rows + 1) * GAP;
    // A mid grey between the steps, so a black or white edge of one shows.
    sheet.bgra.assign(size_t(sheet.width) * sheet.height * 4, 0x80);
    for (size_t i = 0; i < steps.size(); ++i) {
        const rt::Image& step = steps[i];
        // Cells have the size of the largest step; with a width of 100, step 4 falls in column 1
        // at 12 + 112 = 124.
        const int left = GAP + int(i % columns) * (width + GAP);
        const int top = GAP + int(i / columns) * (height + GAP);
        for (int y = 0; y < step.height; ++y)
            std::memcpy(sheet.bgra.data() + (size_t(top + y) * sheet.width + left) * 4,
                        step.bgra.data() + size_t(y) * step.width * 4, size_t(step.width) * 4);
    }
    const std::vector<uint8_t> png = rt::Png::encode(sheet);
    if (png.empty() || !rt::fs::writeAtomic(sheetPath(sheetName), png).ok())
        return rt::Result<rt::Image>::failure("the sheet was not written");
    return rt::Result<rt::Image>::success(std::move(sheet));
}

}  // namespace tovan::test
