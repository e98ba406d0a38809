#pragma once
// The table of commands: one line per command, each implemented in its own file.
#include <vector>

#include "cli/CliCommand.h"

namespace jx::cli {

int RunDay(const Arguments& args, Context& context);
int RunPage(const Arguments& args, Context& context);
int RunHours(const Arguments& args, Context& context);
int RunFind(const Arguments& args, Context& context);
std::string FindDetails();
int RunPair(const Arguments& args, Context& context);
int RunPairSign(const Arguments& args, Context& context);
int RunPairBlood(const Arguments& args, Context& context);
int RunDream(const Arguments& args, Context& context);
int RunScramble(const Arguments& args, Context& context);
int RunUnscramble(const Arguments& args, Context& context);
int RunOmen(const Arguments& args, Context& context);
int RunLunar(const Arguments& args, Context& context);
int RunMonth(const Arguments& args, Context& context);
int RunNumber(const Arguments& args, Context& context);
int RunPhone(const Arguments& args, Context& context);
int RunNetName(const Arguments& args, Context& context);
int RunTerms(const Arguments& args, Context& context);
int RunBazi(const Arguments& args, Context& context);

inline std::vector<Command> AllCommands() {
    return {
        {"day", "[年 月 日] [--no-hours]", "某日黄历（无参数为今天）", RunDay},
        {"page", "[年 月 日] [--fu-school 1|2]", "某日黄历页：每项一行“键<TAB>值”", RunPage},
        {"hours", "[年 月 日]", "某日十二时辰的干支、值神、吉凶、冲煞与宜忌", RunHours},
        {"find",
         "事项 [--from 日期] [--to 日期] [--animal 生肖]... [--born 日期[T时间]]... [--loose] "
         "[--no-pengzu] [--day-pillar] [--huangdao] [--weekend] [--format tsv|csv|ics]",
         "吉日查询：某事项的吉日", RunFind, FindDetails},
        {"pair", "男的生肖 女的生肖", "生肖配对", RunPair},
        {"pair-sign", "你的星座或生日 对方的星座或生日", "星座配对", RunPairSign},
        {"pair-blood", "你的血型 对方血型", "血型配对（仅供娱乐）", RunPairBlood},
        {"dream", "梦中的人、物或事", "周公解梦：查找梦的民俗解说", RunDream},
        {"scramble", "文本 [密钥 轮数]", "文本转存储的十六进制", RunScramble},
        {"unscramble", "十六进制 [密钥 轮数]", "存储的十六进制转文本", RunUnscramble},
        {"omen", "页号(0-6)", "时辰占卜的一页", RunOmen},
        {"lunar", "年 月 日", "某日农历、节日、节气、生肖与星座", RunLunar},
        {"month", "年 月", "某月月历（含农历）", RunMonth},
        {"terms", "年", "某年二十四节气的交节时刻（北京时间）", RunTerms},
        {"bazi", "日期 时间 --sex 男|女 [--zi next|same] [--longitude 经度]", "四柱八字与大运",
         RunBazi},
        {"number", "号码", "数字吉凶（八十一数）", RunNumber},
        {"phone", "手机号码", "手机号码吉凶", RunPhone},
        {"netname", "网名", "网名与性格", RunNetName},
    };
}

}  // namespace jx::cli
