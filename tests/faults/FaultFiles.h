#pragma once
// The three data files in good order, for the fault tests to damage one at a time.
#include <array>
#include <initializer_list>
#include <regex>
#include <string>

#include "tests/almanac/DayFixture.h"
#include "tests/pairings/PairingFixture.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/SqliteFixture.h"

namespace jx::test {

struct DataFile {
    const char* name;
    const char* table;
    const char* column;  // the column a damaged copy lacks
};

inline constexpr std::array<DataFile, 3> kDataFiles{{
    {"SanBirth.dll", "huangdao", "nn"},
    {"dream.dll", "shouji", "jx"},
    {"SanFile.dll", "shuxianglove", "content2"},
}};

// The good file: 2010-05-01 in the almanac, key 78 in shouji, 鼠 with 牛 in the pairings.
inline void CreateGood(SqliteFixture& files, const DataFile& file) {
    const std::string name = file.name;
    if (name == "SanBirth.dll") {
        files.create(name, DayRows());
    } else if (name == "dream.dll") {
        files.create(name, {"CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT)",
                            "INSERT INTO shouji VALUES ('78', '七十八之态', '吉', '七十八之详')"});
    } else {
        CreateSanFile(files, StandardRows());
    }
}

// What is left of a message in Latin letters once the names it may hold (the
// path, the table, the column) are taken out: empty when it speaks Chinese.
inline std::string LatinWordsIn(std::string message, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        for (std::size_t at; !name.empty() && (at = message.find(name)) != std::string::npos;)
            message.erase(at, name.size());
    }
    std::string words;
    const std::regex word("[A-Za-z]{2,}");
    for (std::sregex_iterator it(message.begin(), message.end(), word), end; it != end; ++it)
        words += it->str() + " ";
    return words;
}

}  // namespace jx::test
