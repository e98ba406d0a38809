#pragma once
// The activities a user may look for a day for: the almanac's own terms (the
// items of 宜 and 忌 in data/almanac-table.txt) and the everyday words people
// type instead of them.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jx::almanac {

// The activities of the "吉日分类" buttons, in the order of the tab, each once.
inline constexpr std::array<std::string_view, 52> kButtonActivities = {
    "开市", "交易", "嫁娶", "入宅", "入学", "纳财", "订盟", "安门", "出行", "开光", "求嗣",
    "祈福", "破土", "祭祀", "安葬", "求医", "解除", "破屋", "塑绘", "纳采", "除服", "成服",
    "纳婿", "入殓", "立碑", "出火", "修造", "动土", "造桥", "栽种", "牧养", "纳畜", "移徙",
    "盖屋", "安床", "起基", "安香", "挂匾", "拆卸", "置产", "沐浴", "捕捉", "理发", "修坟",
    "问名", "裁衣", "作灶", "上梁", "扫舍", "习艺", "结网", "合帐"};

// Every term of the almanac's 宜 and 忌 lists: the buttons' first, then the
// others from the most to the least often printed. 诸事不宜, 余事勿取 and 无
// are remarks on a list, not activities.
inline constexpr std::array<std::string_view, 111> kActivityTerms = {
    "开市",     "交易",   "嫁娶",   "入宅",   "入学",     "纳财",   "订盟",   "安门",     "出行",
    "开光",     "求嗣",   "祈福",   "破土",   "祭祀",     "安葬",   "求医",   "解除",     "破屋",
    "塑绘",     "纳采",   "除服",   "成服",   "纳婿",     "入殓",   "立碑",   "出火",     "修造",
    "动土",     "造桥",   "栽种",   "牧养",   "纳畜",     "移徙",   "盖屋",   "安床",     "起基",
    "安香",     "挂匾",   "拆卸",   "置产",   "沐浴",     "捕捉",   "理发",   "修坟",     "问名",
    "裁衣",     "作灶",   "上梁",   "扫舍",   "习艺",     "结网",   "合帐",   "立券",     "移柩",
    "启钻",     "会亲友", "伐木",   "斋醮",   "掘井",     "冠笄",   "进人口", "治病",     "谢土",
    "行丧",     "竖柱",   "作梁",   "坏垣",   "造畜稠",   "安机械", "塞穴",   "开池",     "畋猎",
    "平治道涂", "经络",   "开仓",   "造庙",   "放水",     "探病",   "造船",   "修饰垣墙", "补垣",
    "赴任",     "定磉",   "出货财", "合寿木", "开生坟",   "教牛马", "词讼",   "架马",     "造仓",
    "造车器",   "取渔",   "开厕",   "开渠",   "整手足甲", "针灸",   "开柱眼", "安碓磑",   "合脊",
    "筑堤",     "雕刻",   "普渡",   "断蚁",   "酬神",     "分居",   "割蜜",   "归岫",     "乘船",
    "修门",     "归宁",   "雇佣"};

// A 宜 list holding this never suits anything, whatever else it names.
inline constexpr std::string_view kNothingSuits = "诸事不宜";

// The terms of a marriage, for which 三娘煞 days are avoided.
inline constexpr std::array<std::string_view, 5> kMarriageTerms = {"嫁娶", "纳采", "订盟", "纳婿",
                                                                   "问名"};

// The work of 破日, the day opposite the month's branch: the table lists 破屋
// on 57 破日 and one other day, 坏垣 on 56 and four others. Avoiding 月破 would
// leave them no day at all. (治病 and 求医, a third of whose days are 破日,
// mostly fall on other days and keep the rule.)
inline constexpr std::array<std::string_view, 2> kBreakDayTerms = {"破屋", "坏垣"};

// An everyday word and the one or two almanac terms it stands for; a day that
// suits either term and forbids neither suits the word.
struct EverydayWord {
    std::string_view word;
    std::array<std::string_view, 2> terms;  // the second may be empty
};

inline constexpr EverydayWord kEverydayWords[] = {
    {"结婚", {"嫁娶"}},
    {"婚礼", {"嫁娶"}},
    {"领证", {"嫁娶"}},
    {"订婚", {"订盟", "纳采"}},
    {"搬家", {"移徙", "入宅"}},
    {"搬迁", {"移徙", "入宅"}},
    {"乔迁", {"入宅"}},
    {"入伙", {"入宅"}},
    {"开业", {"开市"}},
    {"开张", {"开市"}},
    {"开店", {"开市"}},
    {"开工", {"开市"}},
    {"签约", {"立券", "交易"}},
    {"签合同", {"立券", "交易"}},
    {"装修", {"修造", "动土"}},
    {"动工", {"动土"}},
    {"出差", {"出行"}},
    {"旅游", {"出行"}},
    {"看病", {"求医", "治病"}},
    {"手术", {"求医", "治病"}},
    // Almanacs have no term for a car: they send buying one to 纳财, the
    // taking in of goods and money.
    {"提车", {"纳财"}},
    {"买车", {"纳财"}},
    {"买房", {"置产"}},
    {"下葬", {"安葬"}},
    // Carrying the coffin out is 移柩, the burial it leads to 安葬.
    {"出殡", {"移柩", "安葬"}},
    // Laying a foundation is 起基; the ground is broken for it, 动土.
    {"奠基", {"起基", "动土"}},
    {"祭祖", {"祭祀"}},
    {"求子", {"求嗣"}},
    {"剪发", {"理发"}},
};

bool IsActivityTerm(std::string_view text);
bool IsMarriageTerm(std::string_view term);
bool IsBreakDayTerm(std::string_view term);

// Whether `item` is one of the blank-separated items of a 宜 or 忌 list, whole.
bool ListHasItem(std::string_view list, std::string_view item);
// Whether a 宜 list contradicts itself: it names an activity after 诸事不宜, as
// the mainstream table does for the 辰 month's 丙子 day (…安门 诸事不宜 破土
// 入殓…). Ending in 诸事不宜 ("塞穴 诸事不宜", the 卯 month's 庚辰) reads as
// almanacs write "宜塞穴，余事勿取" and is no contradiction. Either way the
// finder takes such a day for nothing.
bool YiContradictsItself(std::string_view yi);

// What a typed activity stands for.
struct ActivityChoice {
    std::string text;                // trimmed, as typed
    std::string word;                // the activity looked up: text without "吉日"
    std::vector<std::string> terms;  // one or two almanac terms; empty when unknown
    std::string message;             // set when terms is empty
};

// Reads a typed activity: an almanac term, an everyday word of the table, or
// either followed by "吉日" (as the buttons are captioned). An empty text gives
// "请选择事项!", an unknown one "未找到该事项：" and the text.
ActivityChoice ParseActivity(std::string_view typed);

// The terms and everyday words a user may look for, as offered after an
// unknown word: "可查询的事项：开市 交易 …" and "也可输入：结婚(嫁娶) …".
std::string KnownActivitiesText();

}  // namespace jx::almanac
