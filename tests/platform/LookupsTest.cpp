#include <gtest/gtest.h>

#include "common/Errors.h"
#include "platform/store/Lookups.h"
#include "platform/store/Query.h"
#include "tests/support/SqliteFixture.h"

namespace jx {
namespace {

TEST(DayQueryText, UsesTheDateTextAsTyped) {
    EXPECT_EQ(DayQueryText("2010-05-01"), "Select top 1 * from huangdao where gn = #2010-05-01#");
    EXPECT_EQ(DayQueryText("2010-4-5"), "Select top 1 * from huangdao where gn = #2010-4-5#");
}

TEST(DayRangeQueryText, NamesBothDatesAsTypedAndOrdersByDate) {
    EXPECT_EQ(DayRangeQueryText("*", "2027-01-01", "2027-3-31"),
              "Select * from huangdao where gn between #2027-01-01# and #2027-3-31# order by gn");
    EXPECT_EQ(
        DayRangeQueryText("gn,yi", "1901-1-1", "2050-12-31"),
        "Select gn,yi from huangdao where gn between #1901-1-1# and #2050-12-31# order by gn");
}

TEST(ShoujiQueryText, QuotesTheKey) {
    EXPECT_EQ(ShoujiQueryText("78"), "select title,jx,content from shouji where num = '78'");
    EXPECT_EQ(ShoujiQueryText("a'b"), "select title,jx,content from shouji where num = 'a''b'");
}

TEST(PairingStatement, QuotesBothAnimalsWithTwoBlanksBeforeWhere) {
    EXPECT_EQ(PairingStatement("鼠", "牛"),
              "select title,content1,content2,content3,content4 from shuxianglove  where "
              "shengxiao1 = '鼠' and shengxiao2 = '牛'");
    EXPECT_EQ(PairingStatement("牛", "鼠"),
              "select title,content1,content2,content3,content4 from shuxianglove  where "
              "shengxiao1 = '牛' and shengxiao2 = '鼠'");
}

TEST(QuoteSqlText, DoublesInnerQuotes) {
    EXPECT_EQ(QuoteSqlText(""), "''");
    EXPECT_EQ(QuoteSqlText("a'b"), "'a''b'");
    EXPECT_EQ(QuoteSqlText("''"), "''''''");
}

class LookupsTest : public ::testing::Test {
protected:
    test::SqliteFixture files;
};

TEST_F(LookupsTest, ADayRangeReadsEveryRowBetweenBothDatesInDateOrder) {
    files.create("SanBirth.dll", {"CREATE TABLE huangdao (gn TEXT, yi TEXT)",
                                  "INSERT INTO huangdao VALUES ('2027-01-03', 'c')",
                                  "INSERT INTO huangdao VALUES ('2026-12-31', 'before')",
                                  "INSERT INTO huangdao VALUES ('2027-01-01', 'a')",
                                  "INSERT INTO huangdao VALUES ('2027-01-10', 'after')",
                                  "INSERT INTO huangdao VALUES ('2027-01-09', 'last')",
                                  "INSERT INTO huangdao VALUES ('2027-01-02', 'b')"});
    Query query;
    query.setConnectionString(files.connectionString("SanBirth.dll"));
    // One statement for the whole range; unpadded dates are bound as the stored form.
    OpenDayRange(query, "gn, yi", "2027-1-1", "2027-01-09");
    std::vector<std::string> read;
    for (; !query.atEnd(); query.next())
        read.push_back(query.field("gn") + " " + query.field("yi"));
    EXPECT_EQ(read, (std::vector<std::string>{"2027-01-01 a", "2027-01-02 b", "2027-01-03 c",
                                              "2027-01-09 last"}));
    OpenDayRange(query, "*", "2027-01-04", "2027-01-08");
    EXPECT_TRUE(query.isEmpty());
    query.setConnectionString(files.connectionString("absent.dll"));
    EXPECT_THROW(OpenDayRange(query, "*", "2027-01-01", "2027-01-09"), DatabaseError);
}

TEST_F(LookupsTest, TheDayLookUpTakesOnlyADate) {
    files.create("SanBirth.dll", {"CREATE TABLE huangdao (gn TEXT, nn TEXT)",
                                  "INSERT INTO huangdao VALUES ('2010-05-01', 'a')",
                                  "INSERT INTO huangdao VALUES ('2010-05-02', 'b')"});
    Query query;
    query.setConnectionString(files.connectionString("SanBirth.dll"));
    OpenDay(query, "2010-5-2");
    EXPECT_EQ(query.field("nn"), "b");
    // Two well-formed literals around a condition would pass the dialect.
    for (const char* typed : {"2010-5-2# or 1=1 or #2010-5-2", "2010-5-2# or 1=1 --"})
        EXPECT_THROW(OpenDay(query, typed), DatabaseError) << typed;
    EXPECT_FALSE(query.isOpen());
}

TEST_F(LookupsTest, MobileReadingFindsItsKeyOrNothing) {
    files.create("dream.dll", {"CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT)",
                               "INSERT INTO shouji VALUES ('5', '标题', '吉', '内容')"});
    const auto row = LookUpShouji(files.connectionString("dream.dll"), "5");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "标题");
    EXPECT_EQ(row->jx, "吉");
    EXPECT_EQ(row->content, "内容");
    EXPECT_FALSE(LookUpShouji(files.connectionString("dream.dll"), "6"));
    EXPECT_THROW(LookUpShouji(files.connectionString("absent.dll"), "5"), DatabaseError);
}

TEST_F(LookupsTest, PairingReadsTheFourStoredPartsAndClosesTheQuery) {
    files.create("SanFile.dll",
                 {"CREATE TABLE shuxianglove (shengxiao1 TEXT, shengxiao2 TEXT, title TEXT, "
                  "content1 TEXT, content2 TEXT, content3 TEXT, content4 TEXT)",
                  "INSERT INTO shuxianglove VALUES ('鼠', '牛', 't', 'a', 'b', NULL, 'd')"});
    Query query;
    query.setConnectionString(files.connectionString("SanFile.dll"));
    const auto contents = LookUpPairing(query, "鼠", "牛");
    ASSERT_TRUE(contents);
    EXPECT_EQ(*contents, (std::array<std::string, 4>{"a", "b", "", "d"}));
    EXPECT_FALSE(query.isOpen());
    EXPECT_FALSE(LookUpPairing(query, "牛", "鼠"));
}

}  // namespace
}  // namespace jx
