#pragma once
// The texts of the almanac page, its printed sheet and the mansions window, in
// one place: marked for Qt's translations and shown through PageText.
#include <QCoreApplication>
#include <QString>
#include <array>

namespace jx::almanac::texts {

// The text in the script in use.
inline QString PageText(const char* source) {
    return QCoreApplication::translate("jx::PageTexts", source);
}

inline constexpr const char* kPageTab = QT_TRANSLATE_NOOP("jx::PageTexts", "黄历");
inline constexpr const char* kResultTab = QT_TRANSLATE_NOOP("jx::PageTexts", "测算结果");
inline constexpr const char* kPreviousDay = QT_TRANSLATE_NOOP("jx::PageTexts", "前一天");
inline constexpr const char* kToday = QT_TRANSLATE_NOOP("jx::PageTexts", "今天");
inline constexpr const char* kNextDay = QT_TRANSLATE_NOOP("jx::PageTexts", "后一天");
inline constexpr const char* kPrintPage = QT_TRANSLATE_NOOP("jx::PageTexts", "打印黄历页");
inline constexpr const char* kNavigationHint =
    QT_TRANSLATE_NOOP("jx::PageTexts", "PageUp 前一天，PageDown 后一天，Home 今天");
inline constexpr const char* kYi = QT_TRANSLATE_NOOP("jx::PageTexts", "宜");
inline constexpr const char* kJi = QT_TRANSLATE_NOOP("jx::PageTexts", "忌");
inline constexpr const char* kHours = QT_TRANSLATE_NOOP("jx::PageTexts", "时辰宜忌");
inline constexpr const char* kGodDirections = QT_TRANSLATE_NOOP("jx::PageTexts", "诸神方位");
inline constexpr const char* kYearOf = QT_TRANSLATE_NOOP("jx::PageTexts", "年");  // 虎 + 年
inline constexpr const char* kLunarPrefix = QT_TRANSLATE_NOOP("jx::PageTexts", "农历");
inline constexpr const char* kNone = "—";  // an empty field

// How the 子 row is read: the first double-hour of the day, and the hour
// before midnight.
inline constexpr const char* kZiHourNote = QT_TRANSLATE_NOOP(
    "jx::PageTexts",
    "子时跨两天。本行是本日开头的子时（00:00–00:59），干支按本日日干起（五鼠遁），"
    "值神、吉凶、宜忌都按本日看。\n"
    "23:00–23:59 的夜子时，主流黄历算作次日的子时：请看次日的子时一行。");

inline constexpr const char* kHoursMissing = QT_TRANSLATE_NOOP(
    "jx::PageTexts", "数据文件中没有时辰宜忌，各时辰只列干支、值神、吉凶与冲煞。");

inline constexpr const char* kFuSchool = QT_TRANSLATE_NOOP("jx::PageTexts", "福神");
// The two schools, by FuSchool's value less one.
inline constexpr std::array<const char*, 2> kFuSchoolNames = {
    QT_TRANSLATE_NOOP("jx::PageTexts", "歌诀说"), QT_TRANSLATE_NOOP("jx::PageTexts", "通行说")};
inline constexpr const char* kFuSchoolHint = QT_TRANSLATE_NOOP(
    "jx::PageTexts",
    "福神的方位各家说法不一。\n"
    "通行说：主流黄历的排法，甲、己日正北，乙日西南，丙日西北，丁日东南，戊日东北……\n"
    "歌诀说：依“甲乙东南是福神，丙丁正东是堪宜，戊北己南庚辛坤，壬在乾方癸在西”。\n"
    "所选说法会记住，下次打开时照用。");

inline constexpr const char* kFolkNote = QT_TRANSLATE_NOOP(
    "jx::PageTexts", "黄历所载宜忌、神煞、方位与时辰吉凶都是传统民俗说法，列出供了解与参考。");

// The page as printed: its title after the date.
inline constexpr const char* kPrintTitle = QT_TRANSLATE_NOOP("jx::PageTexts", "黄历");

// The mansions window.
inline constexpr const char* kMansionsTitle = QT_TRANSLATE_NOOP("jx::PageTexts", "二十八宿");
inline constexpr std::array<const char*, 6> kMansionColumns = {
    QT_TRANSLATE_NOOP("jx::PageTexts", "宿"),   QT_TRANSLATE_NOOP("jx::PageTexts", "七曜"),
    QT_TRANSLATE_NOOP("jx::PageTexts", "动物"), QT_TRANSLATE_NOOP("jx::PageTexts", "吉凶"),
    QT_TRANSLATE_NOOP("jx::PageTexts", "四象"), QT_TRANSLATE_NOOP("jx::PageTexts", "宿歌")};
inline constexpr const char* kTodaysMansion = QT_TRANSLATE_NOOP("jx::PageTexts", "今日值宿：");
inline constexpr const char* kMansionsNote = QT_TRANSLATE_NOOP(
    "jx::PageTexts",
    "二十八宿逐日轮值，二十八天一轮，同一宿总落在同一个星期几。宿歌为旧时通书所载，"
    "所说吉凶是传统民俗说法，列出供了解与参考。");
inline constexpr const char* kClose = QT_TRANSLATE_NOOP("jx::PageTexts", "关闭");
inline constexpr const char* kLucky = QT_TRANSLATE_NOOP("jx::PageTexts", "吉");
inline constexpr const char* kUnlucky = QT_TRANSLATE_NOOP("jx::PageTexts", "凶");

}  // namespace jx::almanac::texts
