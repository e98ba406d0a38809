// Every text the program can show, in both Traditional scripts: the fields of
// the generated data files, the readable sources, the program's own literals,
// the terminal tool's output and the interface translations. A text converted
// must hold no character left in Simplified form and none of the almanac's
// traps; in Simplified a text is shown as it is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/CycleNames.h"
#include "common/Script.h"
#include "common/ScriptConversion.h"
#include "tests/support/CliRun.h"
#include "tests/support/GeneratedData.h"
#include "tests/support/ScriptCheck.h"

namespace jx {
namespace {

using Texts = std::set<std::string>;

bool HasChinese(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xE3) return true;  // U+3000 and up: CJK punctuation and ideographs
    return false;
}

// Each field of the rows, or each of its words when `words`: a phrase never
// spans a blank, and the almanac's 54,787 days share a few thousand words.
void AddColumns(Texts& texts, const std::string& file, const char* sql, bool words = false) {
    sqlite3* db = nullptr;
    const std::string path = test::GeneratedDataFolder() + file;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            if (const auto* text = sqlite3_column_text(statement, i)) {
                if (!words) {
                    texts.insert(reinterpret_cast<const char*>(text));
                    continue;
                }
                std::istringstream split(reinterpret_cast<const char*>(text));
                for (std::string word; split >> word;) texts.insert(word);
            }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Characters of Traditional form a Simplified text may hold: 磑 of the
// almanac's term 安碓磑, and 鴽 of a pentad, whose Simplified forms few fonts
// and no GBK code page have.
constexpr std::string_view kKeptTraditional = "磑鴽";

// The failures of texts: in 简体 a text is shown as written, all in Simplified
// form; in both Traditional scripts nothing is left Simplified and no trap is
// set off.
std::vector<std::string> Failures(const Texts& texts) {
    std::vector<std::string> failures;
    for (const std::string& text : texts) {
        if (!HasChinese(text)) continue;
        if (ToScript(text, Script::Simplified) != text) failures.push_back("简体 changed: " + text);
        for (const std::string& c : test::Characters(test::TraditionalIn(text)))
            if (kKeptTraditional.find(c) == std::string_view::npos)
                failures.push_back("简体 holds Traditional " + c + ": " + text);
        for (Script script : {Script::Taiwan, Script::HongKong}) {
            const std::string shown = ToScript(text, script);
            const std::string left = test::SimplifiedLeft(shown, script);
            if (!left.empty())
                failures.push_back(std::string(ScriptName(script)) + " left " + left + ": " +
                                   shown);
            for (const std::string& trap : test::TrapsIn(shown))
                failures.push_back(std::string(ScriptName(script)) + " trap " + trap + ": " +
                                   shown);
        }
    }
    return failures;
}

std::string Report(const std::vector<std::string>& failures) {
    std::string report = std::to_string(failures.size()) + " failures";
    for (std::size_t i = 0; i < failures.size() && i < 40; ++i) report += "\n  " + failures[i];
    return report;
}

class TraditionalTextsTest : public ::testing::Test {
protected:
    void SetUp() override { UseScriptFolder(test::GeneratedDataFolder()); }
};

TEST_F(TraditionalTextsTest, EveryFieldOfTheAlmanac) {
    Texts texts;
    AddColumns(texts, "SanBirth.dll", "SELECT nn, suici FROM huangdao_day", true);
    AddColumns(texts, "SanBirth.dll", "SELECT * FROM huangdao_rule");
    AddColumns(texts, "SanBirth.dll", "SELECT yi, ji FROM shichen", true);
    EXPECT_GT(texts.size(), 1000u);
    const std::vector<std::string> failures = Failures(texts);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

TEST_F(TraditionalTextsTest, EveryReadingPairingAndDream) {
    Texts texts;
    AddColumns(texts, "dream.dll", "SELECT title, jx, content FROM shouji");
    AddColumns(texts, "dream.dll", "SELECT category, title, aliases, reading FROM dreams");
    AddColumns(texts, "SanFile.dll", "SELECT * FROM sign_pairing");
    AddColumns(texts, "SanFile.dll", "SELECT * FROM blood_pairing");
    // The zodiac readings are stored scrambled: as the terminal tool shows them.
    for (std::string_view man : kAnimalNames)
        for (std::string_view woman : kAnimalNames) {
            const test::CliOutcome pair = test::RunCli(
                {"pair", std::string(man), std::string(woman)}, test::GeneratedDataFolder());
            ASSERT_EQ(pair.code, 0) << pair.err;
            for (const std::string& line : test::Lines(pair.out)) texts.insert(line);
        }
    EXPECT_GT(texts.size(), 2000u);
    const std::vector<std::string> failures = Failures(texts);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

// The readable sources: the articles, 日卜, the festival days, the tables.
TEST_F(TraditionalTextsTest, EveryLineOfTheDataSources) {
    Texts texts;
    for (const auto& entry : std::filesystem::directory_iterator(JX_DATA_SOURCE_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) texts.insert(line);
    }
    const std::vector<std::string> failures = Failures(texts);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

// The texts written into the program: messages, tables of names, omens,
// verses, the windows' captions.
TEST_F(TraditionalTextsTest, EveryStringOfTheProgram) {
    Texts texts;
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    for (const char* folder :
         {"app", "almanac", "articles", "bazi", "calendar", "cli", "common", "data", "dreams",
          "pairings", "platform", "readings", "weatherlore", "omens", "babychart", "about"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::string(JX_SOURCE_DIR) + "/" + folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream source;
            source << in.rdbuf();
            const std::string code = source.str();
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
                texts.insert((*it)[1].str());
        }
    }
    EXPECT_GT(texts.size(), 1000u);
    // The menu names each script in itself.
    for (const ScriptNames& names : kScripts) texts.erase(std::string(names.caption));
    const std::vector<std::string> failures = Failures(texts);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

// What the terminal tool composes: pages and hours of a year's first days, a
// month, a search with its reasons and summary, a 八字.
TEST_F(TraditionalTextsTest, TheTerminalToolsOutput) {
    Texts texts;
    const auto add = [&](const cli::Arguments& args) {
        const test::CliOutcome outcome = test::RunCli(args, test::GeneratedDataFolder());
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        for (const std::string& line : test::Lines(outcome.out + outcome.err)) texts.insert(line);
    };
    for (int month = 1; month <= 12; ++month)
        for (const char* command : {"page", "hours", "day", "lunar"})
            add({command, "2024", std::to_string(month), std::to_string(month * 2)});
    add({"month", "2024", "2"});
    add({"terms", "2024"});
    add({"find", "结婚", "--from", "2027-01-01", "--to", "2027-03-31", "--animal", "猪"});
    add({"find", "搬家", "--from", "2027-01-01", "--to", "2027-01-31", "--format", "csv"});
    add({"bazi", "1990-05-17", "08:30", "--sex", "女"});
    add({"--help"});
    add({"find", "--help"});
    const std::vector<std::string> failures = Failures(texts);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

// The interface translations: every text has one, in its script, as the
// configurations convert it unless a reviewer finished it.
TEST_F(TraditionalTextsTest, EveryInterfaceTranslation) {
    struct File {
        const char* name;
        const char* language;
        Script script;
    };
    for (const File& file : {File{"jixing_zh_TW.ts", "zh_TW", Script::Taiwan},
                             File{"jixing_zh_HK.ts", "zh_HK", Script::HongKong}}) {
        SCOPED_TRACE(file.name);
        QFile ts(QStringLiteral(JX_SOURCE_DIR "/translations/") + QString::fromLatin1(file.name));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        std::vector<std::string> failures;
        int messages = 0;
        std::string source;
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("TS")) {
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")).toString(),
                          QLatin1String(file.language));
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText().toStdString();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const std::string translation = xml.readElementText().toStdString();
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    continue;
                if (translation.empty())
                    failures.push_back("no translation (tools/update-translations.sh): " + source);
                else if (type == QLatin1String("unfinished") &&
                         translation != ToScript(source, file.script))
                    failures.push_back(
                        "not as the phrase list converts it now "
                        "(tools/update-translations.sh): " +
                        source + " → " + translation);
                if (const std::string left = test::SimplifiedLeft(translation, file.script);
                    !left.empty())
                    failures.push_back("left " + left + ": " + translation);
                for (const std::string& trap : test::TrapsIn(translation))
                    failures.push_back("trap " + trap + ": " + translation);
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 100);
        EXPECT_TRUE(failures.empty()) << Report(failures);
    }
}

}  // namespace
}  // namespace jx
