/*
 * Follows the soak plotter from CSV text to a picture on disk. Parsing yields names and columns of
 * doubles, or an error that says what is wrong; plotting writes a PNG, which is read back and
 * decoded to check its size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/zip/Png.h"
#include "soakplot/SoakPlot.h"

namespace {

TEST(SoakPlotTest, ReadsTheColumnsAndRefusesABrokenRow) {
    auto table = soakplot::parse("minute,listeners,residentMB\r\n0,10,150\n\n1,12,151\n");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table.value().names, (std::vector<std::string>{"minute", "listeners", "residentMB"}));
    // Column 1 holds 10 from the first row and 12 from the second, so the blank line between them
    // adds no row.
    EXPECT_EQ(table.value().columns[1], (std::vector<double>{10, 12}));

    struct Case {
        const char* csv;
        const char* why;
    };
    for (const Case& c :
         {Case{"minute,a\n0,1,2\n", "line 2: 3 cells"}, Case{"minute,a\n0,x\n", "\"x\" is not"},
          Case{"minute,a\n0,nan\n", "\"nan\" is not"}, Case{"minute,a\n", "no rows"}, Case{"", "no rows"}}) {
        auto refused = soakplot::parse(c.csv);
        ASSERT_FALSE(refused) << c.csv;
        EXPECT_NE(refused.error().find(c.why), std::string::npos) << refused.error();
    }
}

TEST(SoakPlotTest, DrawsOnePanelPerCountInRowsOfFour) {
    rt::FileTempFolder dir;
    // Five counts, one of them flat: two rows of panels.
    auto table = soakplot::parse("minute,a,b,c,d,e\n0,1,5,0,3,9\n1,2,5,0,3,8\n2,3,5,1,3,7\n");
    ASSERT_TRUE(table);
    ASSERT_TRUE(soakplot::plot(table.value(), dir / "plot.png"));
    auto bytes = rt::fs::readAll(dir / "plot.png");
    ASSERT_TRUE(bytes);
    auto image = rt::Png::decode(bytes.value());
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image.value().width, 4 * 300);
    // Five counts at four panels a row need two rows: 36 + 2 * 170 = 376 high, while the width
    // stays four panels, 1200.
    EXPECT_EQ(image.value().height, 36 + 2 * 170);
}

}  // namespace
