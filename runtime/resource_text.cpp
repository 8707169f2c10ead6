/*
 * Returns a resource's code page 1251 text as UTF-8.
 */
#include "runtime/resource_text.h"

#include "platform/services.h"
#include "runtime/cp1251.h"

namespace gascalc {

std::string loadResourceText(std::string_view name) {
    const std::string bytes = platform::resourceBytes(name);
    // With no NUL, find gives npos and every byte is kept.
    return cp1251ToUtf8(std::string_view(bytes).substr(0, bytes.find('\0')));
}

}  // namespace gascalc
