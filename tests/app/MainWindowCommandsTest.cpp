#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <set>

#include "almanac/DayFinderWindow.h"
#include "almanac/huangdao.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "articles/ArticleWindow.h"
#include "calendar/PerpetualCalendarControls.h"
#include "calendar/PerpetualCalendarWindow.h"
#include "omens/OmenWindow.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Find.h"
#include "tests/support/Typing.h"
#include "weatherlore/WeatherLoreWindow.h"

namespace jx {
namespace {

using namespace std::chrono;

// The built menus as text: "----" for a separator, "name >" for a submenu.
void FlattenBuilt(const QMenu& menu, const QString& indent, QStringList& out) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            out << indent + QStringLiteral("----");
        } else if (action->menu() != nullptr) {
            out << indent + action->text() + QStringLiteral(" >");
            FlattenBuilt(*action->menu(), indent + QStringLiteral("  "), out);
        } else {
            out << indent + action->text();
        }
    }
}

void FlattenTable(std::span<const MenuEntry> entries, const QString& indent, QStringList& out) {
    for (const MenuEntry& entry : entries) {
        if (entry.separatorBefore) out << indent + QStringLiteral("----");
        if (entry.submenu.empty()) {
            out << indent + ToQString(entry.caption);
        } else {
            out << indent + ToQString(entry.caption) + QStringLiteral(" >");
            FlattenTable(entry.submenu, indent + QStringLiteral("  "), out);
        }
    }
}

struct BoundAction {
    QAction* action;
    Command command;
    std::string_view activity;
    std::string_view topic;
};

// Pairs each built menu item with its table entry; the menus were built in table order.
void CollectActions(const QMenu& menu, std::span<const MenuEntry> entries,
                    std::vector<BoundAction>& out) {
    std::size_t next = 0;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        ASSERT_LT(next, entries.size());
        const MenuEntry& entry = entries[next++];
        ASSERT_EQ(action->text(), ToQString(entry.caption));
        if (action->menu() != nullptr)
            CollectActions(*action->menu(), entry.submenu, out);
        else
            out.push_back({action, entry.command, entry.activity, entry.topic});
    }
}

// What a command did, as far as anyone can see.
struct Effects {
    std::vector<QString> infos;
    std::vector<QString> urls;
    std::vector<QString> modalWindows;
    std::vector<std::pair<QString, int>> omenWindows;  // title, page
    std::vector<std::pair<QString, bool>> finders;     // activity, searched
    // The article and 日卜 windows: class, title, the topic chosen in the list.
    std::vector<std::tuple<QString, QString, QString>> topicWindows;
    int dayViews = 0;
    std::size_t questions = 0;
    QString script;  // the script chosen and remembered, when one was

    bool operator==(const Effects&) const = default;
    bool empty() const { return *this == Effects{}; }
};

class MainWindowCommandsTest : public ::testing::Test {
protected:
    test::ScopedFakePlatform fake;
    std::unique_ptr<TFrmmain> window;
    std::vector<BoundAction> actions;

    void SetUp() override {
        fake->todayDate = year{2012} / 3 / 5;
        window = std::make_unique<TFrmmain>();
        window->show();
        QApplication::processEvents();
        QList<QAction*> menus = window->menuBar()->actions();
        ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMenus.size()));
        for (std::size_t i = 0; i < kMenus.size(); ++i)
            CollectActions(*menus[static_cast<qsizetype>(i)]->menu(), kMenus[i].entries, actions);
    }

    QAction* menuItem(Command command, std::string_view activity = {}) const {
        for (const BoundAction& bound : actions)
            if (bound.command == command && bound.activity == activity) return bound.action;
        return nullptr;
    }

    QPushButton* button(std::string_view name) const {
        return window->findChild<QPushButton*>(ToQString(name));
    }

    void click(QPushButton* control) {
        auto* tabs = test::Find<QTabWidget>(*window, "RzPageControl1");
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // Runs an action on a clean slate and reports what it did.
    Effects effectsOf(const std::function<void()>& act) {
        qDeleteAll(window->findChildren<TFormOnther*>());
        qDeleteAll(window->findChildren<TFormHuangdao*>());
        qDeleteAll(window->findChildren<DayFinderWindow*>());
        qDeleteAll(window->findChildren<TopicWindow*>());
        fake->infos.clear();
        fake->openedUrls.clear();
        fake->modalWindows.clear();
        fake->questions.clear();
        UseScript(Script::Simplified);
        fake->settings.clear();
        act();
        QApplication::processEvents();
        Effects effects;
        effects.infos = fake->infos;
        effects.urls = fake->openedUrls;
        effects.modalWindows = fake->modalWindows;
        for (QString& name : effects.modalWindows) name = name.section(QStringLiteral("::"), -1);
        for (const TFormOnther* omen : window->findChildren<TFormOnther*>()) {
            EXPECT_TRUE(omen->isVisible());
            EXPECT_FALSE(omen->isModal());
            effects.omenWindows.emplace_back(omen->windowTitle(), omen->pageIndex());
        }
        for (const DayFinderWindow* finder : window->findChildren<DayFinderWindow*>()) {
            EXPECT_TRUE(finder->isVisible());
            EXPECT_FALSE(finder->isModal());
            // A search shows its summary, "…共…天，…，剩…天".
            const bool searched = test::Find<QLabel>(*finder, "SummaryLabel")
                                      ->text()
                                      .contains(QStringLiteral("，剩"));
            effects.finders.emplace_back(
                test::Find<QComboBox>(*finder, "ActivityList")->currentText(), searched);
        }
        for (const TopicWindow* topics : window->findChildren<TopicWindow*>()) {
            EXPECT_TRUE(topics->isVisible());
            EXPECT_FALSE(topics->isModal());
            effects.topicWindows.emplace_back(QString::fromLatin1(topics->metaObject()->className())
                                                  .section(QStringLiteral("::"), -1),
                                              topics->windowTitle(), topics->currentTitle());
        }
        effects.dayViews = static_cast<int>(window->findChildren<TFormHuangdao*>().size());
        effects.questions = fake->questions.size();
        if (fake->settings.contains(QStringLiteral("script"))) {
            effects.script = fake->settings[QStringLiteral("script")];
            EXPECT_EQ(effects.script, ToQString(ScriptName(ProgramScript())));
        }
        UseScript(Script::Simplified);
        return effects;
    }

    // What a command of the table is to do, by its kind; a day finder entry
    // gives its activity, an article or 日卜 entry its topic.
    static Effects expectedOf(Command command, std::string_view activity = {},
                              std::string_view topic = {}) {
        const CommandInfo& info = Describe(command);
        Effects effects;
        switch (info.kind) {
            case CommandKind::NoEffect:
            case CommandKind::DateQuery:
                break;
            case CommandKind::DayView:
                effects.dayViews = 1;
                break;
            case CommandKind::OmenPage:
                effects.omenWindows = {{ToQString(info.target), info.omenPage}};
                break;
            case CommandKind::ModalWindow:
                effects.modalWindows = {ToQString(info.target)};
                break;
            case CommandKind::Link:
                effects.urls = {ToQString(info.target)};
                break;
            case CommandKind::Notice:
                effects.infos = {ToQString(info.target)};
                break;
            case CommandKind::Exit:
                effects.questions = 1;
                break;
            case CommandKind::DayFinder:
                // With an activity the search has run; "吉日查询" waits for one.
                effects.finders = {{ToQString(activity), !activity.empty()}};
                break;
            case CommandKind::Article:
                effects.topicWindows = {
                    {QStringLiteral("ArticleWindow"), ToQString(info.target), ToQString(topic)}};
                break;
            case CommandKind::WeatherLore:
                effects.topicWindows = {{QStringLiteral("WeatherLoreWindow"),
                                         ToQString(info.target), ToQString(topic)}};
                break;
            case CommandKind::Script:
                effects.script = ToQString(topic);
                break;
        }
        return effects;
    }
};

TEST_F(MainWindowCommandsTest, TheMenuBarIsBuiltFromTheTable) {
    QStringList built;
    QStringList table;
    for (QAction* menu : window->menuBar()->actions()) {
        built << menu->text();
        FlattenBuilt(*menu->menu(), QStringLiteral("  "), built);
    }
    for (const Menu& menu : kMenus) {
        table << ToQString(menu.caption);
        FlattenTable(menu.entries, QStringLiteral("  "), table);
    }
    EXPECT_EQ(built, table);
    for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
        EXPECT_TRUE(action->isVisible());
        EXPECT_TRUE(action->isEnabled());
    }
}

TEST_F(MainWindowCommandsTest, TheTabsHoldTheirButtonsAllVisibleAcross) {
    ASSERT_EQ(test::Find<QTabWidget>(*window, "RzPageControl1")->count(),
              static_cast<int>(kTabPages.size()));
    EXPECT_EQ(test::Find<QTabWidget>(*window, "RzPageControl1")->currentIndex(), 0);
    for (std::size_t i = 0; i < kTabPages.size(); ++i) {
        const TabPage& page = kTabPages[i];
        SCOPED_TRACE(page.sheet.data());
        QWidget* panel =
            test::Find<QTabWidget>(*window, "RzPageControl1")->widget(static_cast<int>(i));
        EXPECT_EQ(test::Find<QTabWidget>(*window, "RzPageControl1")->tabText(static_cast<int>(i)),
                  ToQString(page.caption));
        EXPECT_EQ(panel->objectName(), ToQString(page.panel));
        test::Find<QTabWidget>(*window, "RzPageControl1")->setCurrentIndex(static_cast<int>(i));
        QApplication::processEvents();
        std::set<int> lefts;
        std::set<int> tops;
        for (const ButtonEntry& entry : page.buttons) {
            QPushButton* control = panel->findChild<QPushButton*>(ToQString(entry.name));
            ASSERT_NE(control, nullptr) << entry.name;
            EXPECT_EQ(control->text(), ToQString(entry.caption));
            EXPECT_EQ(control->size(), QSize(page.buttonWidth, page.buttonHeight));
            lefts.insert(control->x());
            tops.insert(control->y());
            // Nothing is cut off at the right edge of the left column.
            const QPoint inView = control->mapTo(
                test::Find<QScrollArea>(*window, "ScrollBox1")->viewport(), QPoint(0, 0));
            EXPECT_GE(inView.x(), 0) << entry.name;
            EXPECT_LE(inView.x() + control->width(),
                      test::Find<QScrollArea>(*window, "ScrollBox1")->viewport()->width())
                << entry.name;
        }
        EXPECT_EQ(lefts.size(), static_cast<std::size_t>(page.columns));
        EXPECT_EQ(tops.size(), page.buttons.size() / static_cast<std::size_t>(page.columns));
    }
    EXPECT_EQ(test::Find<QWidget>(*window, "RzPanel2"),
              test::Find<QTabWidget>(*window, "RzPageControl1")->widget(0));
    EXPECT_EQ(test::Find<QWidget>(*window, "RzPanel5"),
              test::Find<QTabWidget>(*window, "RzPageControl1")->widget(1));
}

TEST_F(MainWindowCommandsTest, TopPanelButtonsCarryTheirCaptions) {
    for (const ButtonEntry& entry : kTopPanelButtons) {
        QPushButton* control = button(entry.name);
        ASSERT_NE(control, nullptr) << entry.name;
        EXPECT_TRUE(test::Find<QFrame>(*window, "RzPanel1")->isAncestorOf(control));
        EXPECT_EQ(control->text(), ToQString(entry.caption));
    }
}

TEST_F(MainWindowCommandsTest, EveryMenuItemDoesWhatItsKindSays) {
    for (const BoundAction& bound : actions) {
        SCOPED_TRACE(bound.action->text().toStdString());
        EXPECT_EQ(effectsOf([&] { bound.action->trigger(); }),
                  expectedOf(bound.command, bound.activity, bound.topic));
    }
}

// The 16 article entries of 择日 and the 18 of 日卜: each brings its window
// forward on its own article or topic, shown in full.
TEST_F(MainWindowCommandsTest, EachArticleAndLoreEntryShowsItsOwnTopic) {
    int entries = 0;
    for (const BoundAction& bound : actions) {
        if (bound.command != Command::DaySelectionArticle && bound.command != Command::WeatherLore)
            continue;
        SCOPED_TRACE(bound.action->text().toStdString());
        ++entries;
        bound.action->trigger();
        const bool article = bound.command == Command::DaySelectionArticle;
        TopicWindow* shown = article
                                 ? static_cast<TopicWindow*>(window->findChild<ArticleWindow*>())
                                 : window->findChild<WeatherLoreWindow*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), article ? QStringLiteral("择日") : QStringLiteral("日卜"));
        EXPECT_EQ(shown->currentTitle(), ToQString(bound.topic));
        const auto* text = shown->findChild<QTextBrowser*>(article ? QStringLiteral("ArticleText")
                                                                   : QStringLiteral("LoreText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().startsWith(ToQString(bound.topic)));
    }
    EXPECT_EQ(entries, 18 + 16);
    // One window of each, brought forward again and again.
    EXPECT_EQ(window->findChildren<ArticleWindow*>().size(), 1);
    EXPECT_EQ(window->findChildren<WeatherLoreWindow*>().size(), 1);
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(MainWindowCommandsTest, AButtonDoesWhatTheMenuItemOfItsCommandDoes) {
    std::vector<const ButtonEntry*> buttons;
    for (const ButtonEntry& entry : kTopPanelButtons) buttons.push_back(&entry);
    for (const TabPage& page : kTabPages)
        for (const ButtonEntry& entry : page.buttons) buttons.push_back(&entry);
    int twins = 0;
    for (const ButtonEntry* entry : buttons) {
        SCOPED_TRACE(entry->name.data());
        QPushButton* control = button(entry->name);
        ASSERT_NE(control, nullptr);
        const Effects fromButton = effectsOf([&] { click(control); });
        if (entry->command == Command::Query) continue;  // the date check, tested with the lists
        EXPECT_EQ(fromButton, expectedOf(entry->command, entry->activity));
        if (QAction* twin = menuItem(entry->command, entry->activity);
            twin != nullptr && entry->command != Command::None) {
            EXPECT_EQ(effectsOf([&] { twin->trigger(); }), fromButton);
            ++twins;
        }
    }
    // 3 top-panel buttons and the 18 of "其他查询" share a menu item's command;
    // of "吉日分类", the 15 categories of "吉日(&D)" and 作灶 of "择日(&Z)" (its
    // 装修 and 搬家 are words of their own).
    EXPECT_EQ(twins, 3 + 18 + 15 + 1);
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(MainWindowCommandsTest, EntriesWithoutEffectLeaveEverythingAsItWas) {
    test::TypeInto(*test::Find<QComboBox>(*window, "SYear"), QStringLiteral("2011"));
    const QWidgetList before = QApplication::topLevelWidgets();
    int entries = 0;
    for (const BoundAction& bound : actions) {
        if (bound.command != Command::None) continue;
        EXPECT_TRUE(effectsOf([&] { bound.action->trigger(); }).empty())
            << bound.action->text().toStdString();
        ++entries;
    }
    for (const TabPage& page : kTabPages)
        for (const ButtonEntry& entry : page.buttons) {
            if (entry.command != Command::None) continue;
            EXPECT_TRUE(effectsOf([&] { click(button(entry.name)); }).empty()) << entry.name;
            ++entries;
        }
    // Every entry of the main window does something.
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(QApplication::topLevelWidgets(), before);
    EXPECT_TRUE(fake->errors.empty());
    EXPECT_EQ(test::Find<QComboBox>(*window, "SYear")->currentText(), QStringLiteral("2011"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowCommandsTest, UpgradeShowsOnlyItsNotice) {
    const Effects effects = effectsOf([&] { menuItem(Command::Upgrade)->trigger(); });
    Effects expected;
    expected.infos = {QStringLiteral("感谢你的使用,软件是最新版无需升级!")};
    EXPECT_EQ(effects, expected);
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(MainWindowCommandsTest, CompanyAndSoftwareHomePagesAreTheSameAddress) {
    QAction* company = menuItem(Command::HomePage);
    ASSERT_EQ(company->text(), QStringLiteral("公司主页"));
    company->trigger();
    click(button("RzButton60"));
    ASSERT_EQ(fake->openedUrls.size(), 2u);
    EXPECT_EQ(fake->openedUrls[0], fake->openedUrls[1]);
    EXPECT_TRUE(fake->openedUrls[0].startsWith(QStringLiteral("http")));
}

TEST_F(MainWindowCommandsTest, EveryModalCommandOpensAFreshWindowEachTime) {
    std::vector<QPointer<QDialog>> shown;
    fake->onModal = [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        shown.emplace_back(&dialog);
    };
    for (const CommandInfo& info : kCommands) {
        if (info.kind != CommandKind::ModalWindow) continue;
        SCOPED_TRACE(info.handler.data());
        shown.clear();
        fake->modalWindows.clear();
        menuItem(info.command)->trigger();
        menuItem(info.command)->trigger();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[0].isNull());  // freed before the second opened
        EXPECT_EQ(window->featureWindows().current(info.command), shown[1].data());
        ASSERT_EQ(fake->modalWindows.size(), 2u);
        for (const QString& name : fake->modalWindows)
            EXPECT_EQ(name.section(QStringLiteral("::"), -1), ToQString(info.target));
    }
}

// The entries of the pairings, the dream dictionary and the 28 mansions, from
// the menus and from the tab "其他查询": each opens its window with its title,
// on the page its entry names (the 34 of 择日 and 日卜 are tested above).
struct Opened {
    QString window;
    QString title;
    QString shown;  // where the keyboard is, and what the window starts on
    bool operator==(const Opened&) const = default;
    friend void PrintTo(const Opened& opened, std::ostream* out) {
        *out << (opened.window + " \"" + opened.title + "\" " + opened.shown).toStdString();
    }
};

TEST_F(MainWindowCommandsTest, EachPairingDreamAndMansionEntryOpensItsWindowOnItsPage) {
    std::vector<Opened> opened;
    fake->onModal = [&](QDialog& dialog) {
        Opened window{
            QString::fromLatin1(dialog.metaObject()->className()).section(QStringLiteral("::"), -1),
            dialog.windowTitle(),
            dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString()};
        if (auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("CategoryList"));
            categories != nullptr && categories->currentItem() != nullptr)
            window.shown += QLatin1Char(' ') +  // "人物（56）": the category without its count
                            categories->currentItem()->text().section(QChar(0xFF08), 0, 0);
        if (auto* todays = dialog.findChild<QLabel*>(QStringLiteral("TodaysMansion")))
            window.shown += QLatin1Char(' ') + todays->text();
        opened.push_back(window);
    };
    const Opened sign{"SignPairingWindow", "星座配对", "MineList"};
    const Opened blood{"BloodPairingWindow", "血型配对", "MineList"};
    const Opened search{"DreamWindow", "周公解析", "SearchEdit"};
    const Opened book{"DreamWindow", "解梦全书", "CategoryList 人物"};
    const Opened mansions{"MansionsWindow", "二十八宿",
                          "MansionTable 今日值宿：危月燕 凶　（2012年3月5日）"};
    const std::pair<std::vector<const char*>, Opened> menuEntries[] = {
        {{"配对(&P)", "星座配对"}, sign},         {{"配对(&P)", "血型配对"}, blood},
        {{"解梦(&Q)", "周公解析"}, search},       {{"解梦(&Q)", "解梦全书"}, book},
        {{"择日(&Z)", "二十八宿吉凶"}, mansions}, {{"择日(&Z)", "二十八宿值日占..."}, mansions},
    };
    for (const auto& [path, expected] : menuEntries) {
        SCOPED_TRACE(path.back());
        QAction* item = nullptr;
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == QString::fromUtf8(path[0]))
                for (QAction* action : menu->menu()->actions())
                    if (action->text() == QString::fromUtf8(path[1])) item = action;
        ASSERT_NE(item, nullptr);
        opened.clear();
        item->trigger();
        EXPECT_EQ(opened, std::vector<Opened>{expected});
    }
    const std::pair<const char*, Opened> buttons[] = {
        {"RzButton61", sign}, {"RzButton63", blood}, {"RzButton64", search}, {"RzButton65", book}};
    for (const auto& [name, expected] : buttons) {
        SCOPED_TRACE(name);
        opened.clear();
        click(button(name));
        EXPECT_EQ(opened, std::vector<Opened>{expected});
    }
    EXPECT_TRUE(fake->errors.empty());
}

TEST_F(MainWindowCommandsTest, ACalendarOpenedAgainStartsFromToday) {
    std::vector<QString> years;
    fake->onModal = [&](QDialog& dialog) {
        auto& calendar = dynamic_cast<TFRM_Date&>(dialog);
        years.push_back(calendar.Label1->text());
        QTest::mouseClick(calendar.UpDown1->upButton(), Qt::LeftButton);
    };
    menuItem(Command::PerpetualCalendar)->trigger();
    click(button("RzButton78"));
    EXPECT_EQ(years, (std::vector<QString>{QStringLiteral("2012"), QStringLiteral("2012")}));
}

TEST_F(MainWindowCommandsTest, TwoAuspiciousDayCommandsOpenTwoDayViews) {
    QAction* item = menuItem(Command::AuspiciousDays);
    ASSERT_EQ(item->text(), QStringLiteral("黄道吉日"));
    item->trigger();
    item->trigger();
    const auto views = window->findChildren<TFormHuangdao*>();
    ASSERT_EQ(views.size(), 2);
    for (TFormHuangdao* view : views) {
        EXPECT_TRUE(view->isVisible());
        EXPECT_FALSE(view->isModal());
        EXPECT_EQ(test::Find<QComboBox>(*view, "Sday")->currentText(), QStringLiteral("05"));
    }
}

TEST_F(MainWindowCommandsTest, TwoRingingEarCommandsOpenTwoOmenWindowsOnPageSix) {
    click(button("RzButton72"));
    menuItem(Command::OmenRingingEar)->trigger();
    const auto omens = window->findChildren<TFormOnther*>();
    ASSERT_EQ(omens.size(), 2);
    for (TFormOnther* omen : omens) {
        EXPECT_EQ(omen->windowTitle(), QStringLiteral("耳鸣测吉凶"));
        EXPECT_EQ(omen->pageIndex(), 6);
        EXPECT_TRUE(omen->isVisible());
    }
}

}  // namespace
}  // namespace jx
