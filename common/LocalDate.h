#pragma once
#include <chrono>

namespace jx {

// Today's date on this machine's local clock.
std::chrono::year_month_day LocalToday();

}  // namespace jx
