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
