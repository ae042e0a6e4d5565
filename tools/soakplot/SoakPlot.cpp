/*
 * Turns comma-separated text into a grid of line charts in one PNG, drawn with cairo. parse cuts
 * the text into lines and cells and fills a Table whose columns all have the same length. plot
 * lays out one panel for each column after the first and draws them on a shared cairo context. The
 * panels index the time column and their own column together and read first and last values, so a
 * Table built by other means must also have rows and columns of equal length.
 */
#include "soakplot/SoakPlot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace soakplot {

namespace {

constexpr int PANEL_W = 300, PANEL_H = 170, COLUMNS = 4, MARGIN = 36;

// Keeps empty cells, so "5,,7" gives three and "5," gives two; even an empty line gives one. The
// views point into the caller's text and live no longer than it.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> cells;
    for (size_t at = 0;;) {
        const size_t comma = line.find(',', at);
        cells.push_back(
            line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos) return cells;
        at = comma + 1;
    }
}

// strtod needs a terminated string, hence the copy. The end check refuses trailing text such as
// "12x", and isfinite refuses "nan", "inf" and overflowing values such as "1e999".
bool number(std::string_view cell, double& out) {
    const std::string text(cell);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == 0 && std::isfinite(out);
}

// Whole numbers and those of 100 or more lose their decimals: 12 gives "12", 250.7 gives "251",
// 3.14159 gives "3.14".
std::string shortNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, std::fabs(v) >= 100 || v == std::floor(v) ? "%.0f" : "%.2f", v);
    return text;
}

// values must not be empty, and time must be at least as long.
void panel(cairo_t* cr, double x, double y, const std::string& name, const std::vector<double>& time,
           const std::vector<double>& values) {
    const auto [lowIt, highIt] = std::minmax_element(values.begin(), values.end());
    double low = *lowIt, high = *highIt;
    // A flat line sits in the middle of its panel rather than on its floor.
    if (high - low < 1e-9) {
        // Flat at 5, the range becomes 4 to 6 and the line runs at half height; without this the
        // scaling would divide by zero. The printed min and max still come from the iterators, so
        // they stay 5.
        low -= 1;
        high += 1;
    }
    // A single row at time 0 has no span; the tiny one added here avoids 0/0 and puts its point at
    // the left edge.
    const double t0 = time.front(), t1 = std::max(time.back(), t0 + 1e-9);
    // The box is 280 by 118: 34 above it hold the two text lines, 18 below it the time labels.
    const double left = x + 10, top = y + 34, w = PANEL_W - 20, h = PANEL_H - 52;

    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x + 10, y + 16);
    cairo_show_text(cr, name.c_str());
    cairo_set_font_size(cr, 11);
    const std::string range = "first " + shortNumber(values.front()) + "  last " +
                              shortNumber(values.back()) + "  min " + shortNumber(*lowIt) + "  max " +
                              shortNumber(*highIt);
    cairo_move_to(cr, x + 10, y + 29);
    cairo_show_text(cr, range.c_str());

    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, left, top, w, h);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 0.1, 0.35, 0.75);
    cairo_set_line_width(cr, 1.5);
    for (size_t i = 0; i < values.size(); ++i) {
        const double px = left + (time[i] - t0) / (t1 - t0) * w;
        // Cairo's y grows downwards, so the highest value lands on top and the lowest on top + h.
        const double py = top + h - (values[i] - low) / (high - low) * h;
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, left, top + h + 12);
    cairo_show_text(cr, shortNumber(t0).c_str());
    const std::string last = shortNumber(time.back());
    cairo_text_extents_t ext;
    // Measured after the font size is set, so that the label ends at the box's right edge.
    cairo_text_extents(cr, last.c_str(), &ext);
    cairo_move_to(cr, left + w - ext.width, top + h + 12);
    cairo_show_text(cr, last.c_str());
}

}  // namespace

rt::Result<Table> parse(std::string_view csv) {
    Table table;
    size_t lineNo = 0;
    for (size_t at = 0; at < csv.size();) {
        size_t end = csv.find('\n', at);
        if (end == std::string_view::npos) end = csv.size();
        std::string_view line = csv.substr(at, end - at);
        at = end + 1;
        // Blank lines count too, so the numbers in messages match the text's own lines.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto cells = split(line);
        // The first line that isn't blank is the head. split returns at least one cell, so names
        // is filled from then on.
        if (table.names.empty()) {
            for (auto cell : cells) table.names.emplace_back(cell);
            table.columns.resize(cells.size());
            continue;
        }
        // Checked before any cell is stored, which keeps the columns equally long.
        if (cells.size() != table.names.size())
            return rt::Result<Table>::failure("line " + std::to_string(lineNo) + ": " +
                                              std::to_string(cells.size()) + " cells, the head names " +
                                              std::to_string(table.names.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            double v = 0;
            if (!number(cells[i], v))
                return rt::Result<Table>::failure("line " + std::to_string(lineNo) + ": \"" +
                                                  std::string(cells[i]) + "\" is not a number");
            table.columns[i].push_back(v);
        }
    }
    // The test on names comes first because text without a head leaves columns empty, and
    // columns[0] would not exist.
    if (table.names.size() < 2 || table.columns[0].empty())
        return rt::Result<Table>::failure("no rows of a time and at least one count");
    return rt::Result<Table>::success(std::move(table));
}

rt::Result<bool> plot(const Table& table, const std::filesystem::path& png) {
    const int panels = int(table.names.size()) - 1;
    // Rounds up: 5 panels make (5 + 3) / 4 = 2 rows and a picture of 1200 by 376.
    const int rows = (panels + COLUMNS - 1) / COLUMNS;
    const int width = COLUMNS * PANEL_W, height = MARGIN + rows * PANEL_H;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    // Declared after the surface, so the context is destroyed before it.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_set_font_size(cr.get(), 15);
    cairo_move_to(cr.get(), 10, 22);
    const std::string title = "what the session holds, by " + table.names[0];
    cairo_show_text(cr.get(), title.c_str());
    for (int i = 0; i < panels; ++i) {
        // Column i + 1, since column 0 is the time; panel 5 lands in row 1, second from the left.
        panel(cr.get(), (i % COLUMNS) * PANEL_W, MARGIN + (i / COLUMNS) * PANEL_H, table.names[size_t(i) + 1],
              table.columns[0], table.columns[size_t(i) + 1]);
    }
    cairo_surface_flush(surface.get());
    // A surface that could not be created also reports its error here, so creation needs no check
    // of its own.
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        return rt::Result<bool>::failure("cannot write " + png.string());
    return rt::Result<bool>::success(true);
}

}  // namespace soakplot
