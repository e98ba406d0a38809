#pragma once
// The tables of the three data files, as the program reads them and the
// generator writes them.
#include <array>
#include <string_view>

namespace jx {

// SanBirth.dll: one row a day, gn stored as YYYY-MM-DD.
inline constexpr std::string_view kHuangdaoTable = "huangdao";
inline constexpr std::array<std::string_view, 12> kHuangdaoColumns = {
    "gn", "nn", "suici", "tszf", "wuhang", "cong", "pzbj", "jsyq", "yi", "xsyq", "ji", "jishi"};

}  // namespace jx
