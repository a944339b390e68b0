#ifndef VELMO_TESTS_SUPPORT_IMAGEASSERTIONS_H
#define VELMO_TESTS_SUPPORT_IMAGEASSERTIONS_H

#include <gtest/gtest.h>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// Equal type, size and resolutions, and equal bytes in every pixel (the
// padding bits of bitonal rows are not compared). A failure names the first
// pixel that differs; small bitonal images are drawn as text as well.
::testing::AssertionResult same_image(char const* expected_expression, char const* actual_expression,
                                      geometric::Geoimage const& expected, geometric::Geoimage const& actual);

}  // namespace velmo_test

#define EXPECT_SAME_IMAGE(expected, actual) EXPECT_PRED_FORMAT2(::velmo_test::same_image, expected, actual)
#define ASSERT_SAME_IMAGE(expected, actual) ASSERT_PRED_FORMAT2(::velmo_test::same_image, expected, actual)

#endif
