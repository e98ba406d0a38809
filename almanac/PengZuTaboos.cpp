#include "almanac/PengZuTaboos.h"

#include <algorithm>

#include "almanac/AlmanacRules.h"

namespace jx::almanac {

namespace {

bool Names(const PengZuTaboo& taboo, std::string_view term) {
    return !term.empty() &&
           std::find(taboo.terms.begin(), taboo.terms.end(), term) != taboo.terms.end();
}

}  // namespace

std::string_view PengZuSayingAgainst(std::string_view term) {
    for (const PengZuTaboo& taboo : kPengZuStemTaboos)
        if (Names(taboo, term)) return taboo.saying;
    for (const PengZuTaboo& taboo : kPengZuBranchTaboos)
        if (Names(taboo, term)) return taboo.saying;
    return {};
}

bool PengZuForbids(int dayCycle, std::string_view term) {
    const int cycle = ((dayCycle % 60) + 60) % 60;
    return Names(kPengZuStemTaboos[static_cast<std::size_t>(StemOf(cycle))], term) ||
           Names(kPengZuBranchTaboos[static_cast<std::size_t>(BranchOf(cycle))], term);
}

}  // namespace jx::almanac
