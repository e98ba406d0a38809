// The translation of any statement into SQLite: refused as a DatabaseError, or
// SQLite text in which no quote, date literal or comment is left, every value
// bound; a quoted value comes back as it was; the data source of any
// connection string.
#include "common/Errors.h"
#include "platform/store/Lookups.h"
#include "platform/store/SqlDialect.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jx;
    const std::string_view text = fuzz::Text(data, size);
    try {
        const TranslatedStatement translated = TranslateStatement(text);
        FUZZ_CHECK(translated.sql.find('\'') == std::string::npos);
        FUZZ_CHECK(translated.sql.find('#') == std::string::npos);
        FUZZ_CHECK(translated.sql.find("--") == std::string::npos);
        FUZZ_CHECK(translated.sql.find("/*") == std::string::npos);
        std::size_t marks = 0;
        for (char c : translated.sql) marks += c == '?';
        FUZZ_CHECK(marks >= translated.values.size());
    } catch (const DatabaseError&) {
    }

    // Any text quoted by the program is one bound value, whatever it holds.
    const TranslatedStatement quoted =
        TranslateStatement("select a from t where x = " + QuoteSqlText(text));
    FUZZ_CHECK(quoted.sql == "select a from t where x = ?");
    FUZZ_CHECK(quoted.values.size() == 1 && quoted.values[0] == text);

    const std::string path = DataSourcePath(text);
    FUZZ_CHECK(path.find("//") == std::string::npos);
    FUZZ_CHECK(path.find('\\') == std::string::npos);
    FUZZ_CHECK(path.find(';') == std::string::npos);
    return 0;
}
