#include "pairings/SignPairingWindow.h"

#include <QComboBox>
#include <QDateEdit>

#include "common/ConnectionStrings.h"
#include "pairings/ChoiceList.h"
#include "pairings/SignPairing.h"
#include "platform/QtText.h"
#include "platform/store/Tables.h"

namespace jx {

namespace {

// Birthdays are read without their year; a leap year lets 29 February in.
constexpr int kBirthdayYear = 2000;

std::vector<std::string> SignLabels() { return {kSignNames.begin(), kSignNames.end()}; }

QStringList SignNames() {
    QStringList names;
    for (std::string_view sign : kSignNames) names << ToQString(sign);
    return names;
}

QDate FirstDay(int sign) {
    const MonthDay day = FirstDayOfSign(sign);
    return QDate(kBirthdayYear, static_cast<int>(day.month), static_cast<int>(day.day));
}

QDateEdit* BirthdayEdit(QWidget* parent, const char* name, const QString& accessibleName,
                        const QRect& geometry) {
    auto* edit = new QDateEdit(FirstDay(0), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    // Blanks set the digits apart, as Chinese typesetting does, and let a
    // double-click select the month or the day alone for typing.
    edit->setDisplayFormat(QStringLiteral("M 月 d 日"));
    edit->setDateRange(QDate(kBirthdayYear, 1, 1), QDate(kBirthdayYear, 12, 31));
    // From 12月31日 the day goes on to 1月1日, as a birthday's year does not count.
    edit->setWrapping(true);
    edit->setGeometry(geometry);
    return edit;
}

}  // namespace

SignPairingWindow::SignPairingWindow(QWidget* parent)
    : SignPairingWindow(SanFileConnectionString(), parent) {}

SignPairingWindow::SignPairingWindow(std::string connectionString, QWidget* parent)
    : PairReadingWindow(
          {"FormSignPairing", tr("星座配对"), tr("你的星座："), tr("对方星座："), SignLabels(),
           SignNames(), kSignPairingTable, tr("星座配对是流行的星座说法，仅供娱乐参考。"), 1},
          std::move(connectionString), parent) {
    placeCaption("MyBirthdayCaption", tr("你的生日："), MineField(1));
    myBirthday_ = BirthdayEdit(panel_, "MyBirthday", tr("你的生日"), MineField(1));
    placeCaption("TheirBirthdayCaption", tr("对方生日："), TheirsField(1));
    theirBirthday_ = BirthdayEdit(panel_, "TheirBirthday", tr("对方生日"), TheirsField(1));
    linkBirthday(mineList_, myBirthday_);
    linkBirthday(theirsList_, theirBirthday_);
    setTabOrder(mineList_, myBirthday_);
    setTabOrder(myBirthday_, theirsList_);
    setTabOrder(theirsList_, theirBirthday_);
}

void SignPairingWindow::linkBirthday(QComboBox* list, QDateEdit* birthday) {
    connect(birthday, &QDateEdit::dateChanged, list, [list](const QDate& date) {
        const int sign =
            SignOfBirthday(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        if (sign >= 0) list->setCurrentIndex(sign);
    });
    connect(list, &QComboBox::currentIndexChanged, birthday, [birthday](int sign) {
        const QDate date = birthday->date();
        const int shown =
            SignOfBirthday(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        if (sign >= 0 && shown != sign) birthday->setDate(FirstDay(sign));
    });
}

}  // namespace jx
