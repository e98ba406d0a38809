// The scripts: which one a locale asks for, the almanac's words in Taiwan's and
// Hong Kong's script, ordinary words as OpenCC writes them, and what users
// type read back in Simplified.
#include <gtest/gtest.h>

#include <filesystem>
#include <opencc/SimpleConverter.hpp>
#include <string>

#include "common/Script.h"
#include "common/ScriptConversion.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/ScriptCheck.h"

namespace jx {
namespace {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override { UseScriptFolder(test::GeneratedDataFolder()); }
};

struct LocaleCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Script script;
};

TEST_F(ScriptTest, TheFirstLocaleVariableSetChoosesTheScript) {
    const LocaleCase cases[] = {
        {"Taiwan", "", "", "zh_TW.UTF-8", Script::Taiwan},
        {"TaiwanBig5", "", "", "zh_TW.Big5", Script::Taiwan},
        {"TaiwanBare", "", "", "zh_TW", Script::Taiwan},
        {"HongKong", "", "", "zh_HK.UTF-8", Script::HongKong},
        {"Macau", "", "", "zh_MO.UTF-8", Script::HongKong},
        {"HongKongWithModifier", "", "", "zh_HK@stroke", Script::HongKong},
        {"Mainland", "", "", "zh_CN.UTF-8", Script::Simplified},
        {"Singapore", "", "", "zh_SG.UTF-8", Script::Simplified},
        {"English", "", "", "en_US.UTF-8", Script::Simplified},
        {"Unset", "", "", "", Script::Simplified},
        {"Posix", "", "", "C", Script::Simplified},
        {"LcAllWins", "zh_TW.UTF-8", "zh_CN.UTF-8", "zh_HK.UTF-8", Script::Taiwan},
        {"LcAllCWins", "C", "zh_TW.UTF-8", "zh_TW.UTF-8", Script::Simplified},
        {"MessagesBeforeLang", "", "zh_HK.UTF-8", "zh_TW.UTF-8", Script::HongKong},
        {"OnlyTheTerritoryCounts", "", "", "zh_TWN", Script::Simplified},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(ScriptOfLocale(c.lcAll, c.lcMessages, c.lang), c.script) << c.name;
}

TEST_F(ScriptTest, NamesAndCaptionsNameEachScriptOnce) {
    for (const ScriptNames& names : kScripts) {
        EXPECT_EQ(ScriptNamed(ScriptName(names.script)), names.script);
        EXPECT_EQ(ScriptCaption(names.script), names.caption);
    }
    EXPECT_EQ(ScriptNamed("tw"), Script::Taiwan);
    EXPECT_EQ(ScriptNamed("TW"), std::nullopt);
    EXPECT_EQ(ScriptNamed("zh_TW"), std::nullopt);
    EXPECT_EQ(ScriptNamed(""), std::nullopt);
}

struct Written {
    const char* simplified;
    const char* taiwan;
    const char* hongKong;
};

// The almanac's words as the almanacs of Taiwan and Hong Kong print them: 沖
// for the clash, 丑 the branch, 斗 the mansion, 后 the goddess, 占 for
// divination and the fetal god, 凶 the inauspicious; and the words a stock
// converter gets wrong. Taiwan writes 裡, Hong Kong 裏.
TEST_F(ScriptTest, TheAlmanacsWordsAsTaiwanAndHongKongWriteThem) {
    const Written words[] = {
        {"冲煞", "沖煞", "沖煞"},
        {"冲", "沖", "沖"},
        {"冲:蛇(乙巳) 煞西", "沖:蛇(乙巳) 煞西", "沖:蛇(乙巳) 煞西"},
        {"马(壬午) 煞南", "馬(壬午) 煞南", "馬(壬午) 煞南"},
        {"冲马", "沖馬", "沖馬"},
        {"冲猪", "沖豬", "沖豬"},
        {"日冲", "日沖", "日沖"},
        {"正冲", "正沖", "正沖"},
        {"相冲", "相沖", "相沖"},
        {"宜嫁娶 · 不冲猪", "宜嫁娶 · 不沖豬", "宜嫁娶 · 不沖豬"},
        {"忌0、冲3、月破0", "忌0、沖3、月破0", "忌0、沖3、月破0"},
        {"阳错阴冲", "陽錯陰沖", "陽錯陰沖"},
        {"占卜", "占卜", "占卜"},
        {"每日胎神占方:厨灶床外东北", "每日胎神占方:廚灶床外東北", "每日胎神占方:廚灶牀外東北"},
        {"占门碓外东南", "占門碓外東南", "占門碓外東南"},
        {"占大门外正西", "占大門外正西", "占大門外正西"},
        {"占四季甲子日雨", "占四季甲子日雨", "占四季甲子日雨"},
        {"二十八宿值日占", "二十八宿值日占", "二十八宿值日占"},
        {"己丑日", "己丑日", "己丑日"},
        {"丑", "丑", "丑"},
        {"丑时", "丑時", "丑時"},
        {"丑不冠带主不还乡", "丑不冠帶主不還鄉", "丑不冠帶主不還鄉"},
        {"巳酉丑合成金局", "巳酉丑合成金局", "巳酉丑合成金局"},
        {"斗木獬", "斗木獬", "斗木獬"},
        {"斗", "斗", "斗"},
        {"南斗星君", "南斗星君", "南斗星君"},
        {"神后", "神后", "神后"},
        {"皇天后土", "皇天后土", "皇天后土"},
        {"后土娘娘", "后土娘娘", "后土娘娘"},
        {"凶", "凶", "凶"},
        {"吉凶", "吉凶", "吉凶"},
        {"先凶后吉", "先凶後吉", "先凶後吉"},
        {"凶神宜忌", "凶神宜忌", "凶神宜忌"},
        {"布政", "布政", "布政"},
        {"余事勿取", "餘事勿取", "餘事勿取"},
        {"农历", "農曆", "農曆"},
        {"万年历", "萬年曆", "萬年曆"},
        {"黄历", "黃曆", "黃曆"},
        {"历史", "歷史", "歷史"},
        {"按本程序的历法", "按本程序的曆法", "按本程序的曆法"},
        {"理发", "理髮", "理髮"},
        {"发财", "發財", "發財"},
        {"谷雨", "穀雨", "穀雨"},
        {"腊月", "臘月", "臘月"},
        {"纳采", "納采", "納采"},
        {"上梁", "上樑", "上樑"},
        {"天干", "天干", "天干"},
        {"日干", "日干", "日干"},
        {"藏干", "藏干", "藏干"},
        {"干支", "干支", "干支"},
        {"家里", "家裡", "家裏"},
        {"说", "說", "説"},
    };
    for (const Written& w : words) {
        EXPECT_EQ(ToScript(w.simplified, Script::Taiwan), w.taiwan) << w.simplified;
        EXPECT_EQ(ToScript(w.simplified, Script::HongKong), w.hongKong) << w.simplified;
        EXPECT_EQ(ToScript(w.simplified, Script::Simplified), w.simplified);
    }
}

// The phrase list changes the almanac's words only: ordinary words that hold
// the same characters come out as OpenCC's own s2tw and s2hk write them.
TEST_F(ScriptTest, OrdinaryWordsKeepOpenCCsAnswer) {
    const opencc::SimpleConverter stockTaiwan("s2tw.json");
    const opencc::SimpleConverter stockHongKong("s2hk.json");
    const char* words[] = {
        "冲突",     "冲动",     "冲劲", "冲破",     "冲洗", "一飞冲天", "往前冲", "说话别太冲",
        "丑陋",     "出丑",     "小丑", "丑八怪",   "凶手", "凶狠",     "凶猛",   "行凶",
        "奋斗",     "斗争",     "战斗", "公鸡相斗", "斗智", "占有",     "占据",   "霸占",
        "占便宜",   "皇后",     "以后", "后来",     "前后", "面条",     "头发",   "钟情",
        "闹钟",     "钟馗",     "只有", "一只",     "干净", "干部",     "饼干",   "经历",
        "一年干旱", "天干物燥", "收获", "获得",     "制度", "复杂",     "恢复",
    };
    for (const char* word : words) {
        EXPECT_EQ(ToScript(word, Script::Taiwan), stockTaiwan.Convert(word)) << word;
        EXPECT_EQ(ToScript(word, Script::HongKong), stockHongKong.Convert(word)) << word;
    }
}

TEST_F(ScriptTest, TheConvertedWordsHoldNoSimplifiedCharacterAndNoTrap) {
    for (const char* text : {"冲煞 冲马(甲午)煞南 己丑日 斗木獬 胎神占方 余事勿取 上梁 谷雨",
                             "子丑寅卯辰巳午未申酉戌亥", "黄历 农历 万年历 理发 腊月 纳采"})
        for (Script script : {Script::Taiwan, Script::HongKong}) {
            const std::string converted = ToScript(text, script);
            EXPECT_EQ(test::SimplifiedLeft(converted, script), "") << converted;
            EXPECT_TRUE(test::TrapsIn(converted).empty()) << converted;
        }
}

TEST_F(ScriptTest, TextsOpenCCCannotTakePassUnchanged) {
    const std::string cases[] = {"", "2010-5-1", std::string("\xFF\xFE冲", 5),
                                 std::string("冲\0煞", 7), "\xE5\x86"};
    for (const std::string& text : cases)
        for (Script script : {Script::Simplified, Script::Taiwan, Script::HongKong}) {
            EXPECT_EQ(ToScript(text, script), text);
            EXPECT_EQ(ToSimplified(text), text);
        }
}

struct Typed {
    const char* typed;
    const char* read;
};

// Words of either script, as the finder, the pairings and the dream search read them.
TEST_F(ScriptTest, WhatUsersTypeIsReadInSimplified) {
    const Typed cases[] = {
        {"結婚", "结婚"},
        {"搬家", "搬家"},
        {"豬", "猪"},
        {"龍", "龙"},
        {"獅子座", "狮子座"},
        {"天蠍座", "天蝎座"},
        {"夢見大蛇追我", "梦见大蛇追我"},
        {"鍾馗", "钟馗"},
        {"家裡", "家里"},
        {"家裏", "家里"},
        {"看著", "看着"},
        {"説話", "说话"},
        {"沖煞", "冲煞"},
        {"己丑", "己丑"},
        {"斗木獬", "斗木獬"},
        {"餘事勿取", "余事勿取"},
        {"穀雨", "谷雨"},
        {"上樑", "上梁"},
        {"理髮", "理发"},
        {"農曆", "农历"},
    };
    for (const Typed& c : cases) EXPECT_EQ(ToSimplified(c.typed), c.read) << c.typed;
    // Simplified comes through as typed.
    for (const char* simplified : {"什么", "怎么", "抬举", "结婚", "猪", "梦见掉牙", "看着", "干支",
                                   "后土", "天后", "吃饭", "床", "才能"})
        EXPECT_EQ(ToSimplified(simplified), simplified);
}

TEST_F(ScriptTest, MissingConfigurationsAreNamedAndTheTextsStaySimplified) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "jixing-no-opencc";
    std::filesystem::create_directories(empty);
    UseScriptFolder(empty.string() + "/");
    // The start-up's check, which only looks for the files, names them too.
    for (const auto& check : {ScriptFailure, PrepareScript}) {
        const std::optional<std::string> failure = check(Script::Taiwan);
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find((empty / "opencc" / "jixing-s2tw.json").string()),
                  std::string::npos)
            << *failure;
    }
    EXPECT_EQ(ToScript("农历", Script::Taiwan), "农历");
    EXPECT_EQ(ScriptFailure(Script::Simplified), std::nullopt);
    UseScriptFolder(test::GeneratedDataFolder());
    // Loading beside the caller: the first text converted waits for it.
    EXPECT_EQ(PrepareScript(Script::HongKong), std::nullopt);
    EXPECT_EQ(ToScript("丑时冲羊", Script::HongKong), "丑時沖羊");
    EXPECT_EQ(ToSimplified("農曆"), "农历");
    EXPECT_EQ(ScriptFailure(Script::Taiwan), std::nullopt);
    EXPECT_EQ(ToScript("农历", Script::Taiwan), "農曆");
}

}  // namespace
}  // namespace jx
