#pragma once

// The herb garden at one level: grow time (seconds) and yield of each of the
// four herb kinds (a to d), the helps a plot counts and the bonus of each,
// the share one steal takes, and the money tree's pay and picks. Ratios are
// fractions (the table's ten-thousandths divided out).
class HerbalGardenTableVO {
public:
    static constexpr int ROW_SIZE = 16;

    int lv = 0;
    int a_time = 0;
    int a_num = 0;
    int b_time = 0;
    int b_num = 0;
    int c_time = 0;
    int c_num = 0;
    int d_time = 0;
    int d_num = 0;
    int help = 0;
    double help_rate = 0;
    int steal_time = 0;
    double steal_num = 0;
    int money_tree = 0;
    int watering = 0;
    int tree_time = 0;
};
