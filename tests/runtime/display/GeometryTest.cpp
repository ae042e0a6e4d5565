#include <gtest/gtest.h>

#include "runtime/display/Matrix.h"

namespace rt {
namespace {

TEST(MatrixTest, Placeholder) {
    EXPECT_TRUE(Matrix().invertible());
}

}  // namespace
}  // namespace rt
