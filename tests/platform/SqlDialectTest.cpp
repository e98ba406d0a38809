#include <gtest/gtest.h>

#include "common/Errors.h"
#include "platform/store/SqlDialect.h"

namespace jx {
namespace {

TEST(TranslateStatement, TranslatesOnlyTopAndDateLiterals) {
    struct Case {
        std::string in, sql;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"Select top 1 * from huangdao where gn = #2010-05-01#",
         "Select * from huangdao where gn = ? LIMIT 1",
         {"2010-05-01"}},
        {"Select top 1 * from huangdao where gn = #2010-4-5#",
         "Select * from huangdao where gn = ? LIMIT 1",
         {"2010-04-05"}},
        {"select title,jx,content from shouji where num = '78'",
         "select title,jx,content from shouji where num = ?",
         {"78"}},
        {"select a from t  where x = 'it''s' and y = '牛'",
         "select a from t  where x = ? and y = ?",
         {"it's", "牛"}},
        // A quoted '#' or "top" is a value, not dialect.
        {"Select top 1 * from huangdao where gn = #10-4-5#",
         "Select * from huangdao where gn = ? LIMIT 1",
         {"2010-04-05"}},
        {"select * from t where gn = #99-12-31#", "select * from t where gn = ?", {"1999-12-31"}},
        {"select a from t where x = '#1#' and y = 'top 3'",
         "select a from t where x = ? and y = ?",
         {"#1#", "top 3"}},
        {"select topic from t", "select topic from t", {}},
    };
    for (const Case& c : cases) {
        const TranslatedStatement t = TranslateStatement(c.in);
        EXPECT_EQ(t.sql, c.sql) << c.in;
        EXPECT_EQ(t.values, c.values) << c.in;
    }
}

TEST(TranslateStatement, RefusesWhatTheProgramNeverBuilds) {
    const char* const refused[] = {
        // Not three groups of digits naming a real date.
        "select * from t where gn = #2010-4#",
        "select * from t where gn = #0-4-500611853#",
        "select * from t where gn = #2011-2-29#",
        "select * from t where gn = #2010-13-1#",
        "select * from t where gn = #-1-1-1#",
        "select * from t where gn = #+2010-1-1#",
        "select * from t where gn = # 2010-1-1#",
        "select * from t where gn = #2010-1-1 #",
        "select * from t where gn = #10000-1-1#",
        "select * from t where gn = #99999999999999999999-1-1#",
        "select * from t where gn = ##",
        // A date text with more after it: the literal ends at its own "#".
        "Select top 1 * from huangdao where gn = #2010-1-1# or 1=1 --#",
        "Select top 1 * from huangdao where gn = #2010-1-1#2010-1-2#",
        // Unfinished literals, and comments that could hide the rest.
        "select * from t where gn = #2010-1-1",
        "select * from t where x = 'open",
        "select * from t where x = 'a''",
        "select * from t -- where x = 1",
        "select * from t /* where x = 1 */",
    };
    for (const char* statement : refused) {
        try {
            const TranslatedStatement t = TranslateStatement(statement);
            ADD_FAILURE() << statement << " became " << t.sql;
        } catch (const DatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find("查询语句"), std::string::npos)
                << error.what();
        }
    }
    // A minus sign alone is arithmetic, and a "#" inside a quoted value is text.
    EXPECT_EQ(TranslateStatement("select a - 1 from t where x = '--#'").values,
              std::vector<std::string>{"--#"});
}

TEST(DataSourcePath, ReadsThePathAndFoldsRepeatedSeparators) {
    EXPECT_EQ(DataSourcePath("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/a//dream.dll;"
                             "Persist Security Info=True"),
              "/opt/a/dream.dll");
    EXPECT_EQ(DataSourcePath("Data Source=C:\\Almanac\\\\dream.dll"), "C:/Almanac/dream.dll");
    EXPECT_EQ(DataSourcePath("Provider=x"), "");
}

}  // namespace
}  // namespace jx
