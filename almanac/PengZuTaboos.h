#pragma once
// What the day's 彭祖百忌 forbids, in the almanac's own terms: the line of the
// day's stem and the line of its branch (AlmanacRules' PengZu) each name a
// deed, and the day finder keeps a day from an activity its lines forbid.
#include <array>
#include <string_view>

namespace jx::almanac {

struct PengZuTaboo {
    std::string_view saying;                // "亥不嫁娶", the first half of the line
    std::array<std::string_view, 5> terms;  // the terms of 宜 and 忌 it forbids
};

// Left without a term, because no almanac term is the deed: 辛不合酱 (making
// sauce), 子不问卜 (divination), 辰不哭泣 (weeping: mourning rites such as 成服
// and 安葬 are not weeping, and the table suits 辰 days to them), 戌不吃犬
// (eating dog). Where the old 通书 had one deed that the table splits in two,
// both halves are forbidden: 开仓 and 出货财 (开仓库出货财), 立券 and 交易.
// 服药 is no term: 未不服药 forbids 治病, the treating of an illness, not 求医 or
// 针灸. The almanac table mostly agrees: on the forbidden days its 宜 names
// these terms only in 立券 and 交易 (18 and 14 of the 72 己 rows), 纳采 and 订盟
// (16 and 13 of the 60 亥 rows), 祭祀 (4 寅 rows), and one or two rows each of
// 栽种, 作灶, 置产, 经络, 放水 and 嫁娶 (丑月乙亥).
inline constexpr std::array<PengZuTaboo, 10> kPengZuStemTaboos = {{
    {"甲不开仓", {"开仓", "出货财"}},
    {"乙不栽植", {"栽种"}},
    {"丙不修灶", {"作灶"}},
    {"丁不剃头", {"理发"}},
    {"戊不受田", {"置产"}},
    {"己不破券", {"立券", "交易"}},
    {"庚不经络", {"经络"}},
    {"辛不合酱", {}},
    {"壬不泱水", {"放水"}},
    {"癸不词讼", {"词讼"}},
}};
inline constexpr std::array<PengZuTaboo, 12> kPengZuBranchTaboos = {{
    {"子不问卜", {}},
    {"丑不冠带", {"冠笄"}},
    {"寅不祭祀", {"祭祀"}},
    {"卯不穿井", {"掘井"}},
    {"辰不哭泣", {}},
    {"巳不远行", {"出行"}},
    {"午不苫盖", {"盖屋"}},
    {"未不服药", {"治病"}},
    {"申不安床", {"安床"}},
    {"酉不会客", {"会亲友"}},
    {"戌不吃犬", {}},
    {"亥不嫁娶", {"嫁娶", "纳采", "订盟", "纳婿", "问名"}},
}};

// The saying that forbids `term` ("亥不嫁娶" for 纳采), empty for a term no
// line forbids. No term is forbidden by two lines.
std::string_view PengZuSayingAgainst(std::string_view term);

// Whether the 彭祖百忌 of a day of 干支 `dayCycle` forbid `term`.
bool PengZuForbids(int dayCycle, std::string_view term);

}  // namespace jx::almanac
