/*
 * Checks CP1251 and UTF-8 conversion both ways, and loadResourceText through a fake platform
 * resource service that is restored afterwards.
 */
#include "runtime/resource_text.h"

#include <gtest/gtest.h>

#include "platform/services.h"
#include "runtime/cp1251.h"

namespace gascalc {
namespace {

TEST(Cp1251, RoundTripsCyrillicAndMarksTheRest) {
    const std::string text = "Расчитать ёЁ №1 «Н»";
    EXPECT_EQ(cp1251ToUtf8(utf8ToCp1251(text)), text);
    EXPECT_EQ(utf8ToCp1251("Р").size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(utf8ToCp1251("Р")[0]), 0xD0);
    EXPECT_EQ(utf8ToCp1251("日"), "?");
    // A lead byte with nothing after it becomes one "?", as a character CP1251 lacks does.
    EXPECT_EQ(utf8ToCp1251("\xD0"), "?");  // cut short
    EXPECT_EQ(utf8ToCp1251("a\xFF" "b"), "a?b");
}

TEST(ResourceText, ReadsUpToTheNulAndIsEmptyWhenMissing) {
    auto previous = platform::setResourceService([](std::string_view name) -> std::string {
        // The bytes after the NUL must not reach the loaded text.
        if (name == "Str1") return std::string("\xCF\xF0\xE8\r\n", 5) + '\0' + "tail";
        return {};
    });
    EXPECT_EQ(loadResourceText("Str1"), "При\r\n");
    EXPECT_EQ(loadResourceText("Str9"), "");
    // Restoring keeps later tests from reading this fake.
    platform::setResourceService(std::move(previous));
}

}  // namespace
}  // namespace gascalc
