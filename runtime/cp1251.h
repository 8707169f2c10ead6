// Code page 1251, in which the program's texts are stored and in which the
// formula language counts its characters. Texts inside the program are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace gascalc {

std::string cp1251ToUtf8(std::string_view bytes);
// A character code page 1251 cannot hold becomes '?'; malformed UTF-8 likewise.
std::string utf8ToCp1251(std::string_view text);

}  // namespace gascalc
