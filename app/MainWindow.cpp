#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "almanac/DateLists.h"
#include "almanac/DayFinderWindow.h"
#include "almanac/huangdao.h"
#include "app/MainWindowPictures.h"
#include "app/PictureBox.h"
#include "articles/ArticleWindow.h"
#include "common/DateSelection.h"
#include "common/Publisher.h"
#include "omens/OmenWindow.h"
#include "platform/Controls.h"
#include "platform/ErrorDisplay.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/ScriptChoice.h"
#include "platform/ShowInfo.h"
#include "platform/WindowPlacement.h"
#include "weatherlore/WeatherLoreWindow.h"

namespace jx {

namespace {

// The publisher's welcome through the translations, not the converter: the
// main window then needs no conversion, and a start-up does not wait for one.
constexpr const char* kWelcomeLine = QT_TRANSLATE_NOOP(
    "jx::TFrmmain",
    "欢迎使用吉星择日通！吉星软件工作室竭诚为您服务　电话：020-38861988　QQ：800061988");
static_assert(std::string_view(kWelcomeLine) == publisher::kWelcomeLine);

// The date selection and its buttons end at x = 630 of the top panel; the
// menu bar, the panel, a few rows of the tabs and the status bar.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 320;
constexpr int kScrollBoxWidth = 186;

QPushButton* panelButton(QWidget* parent, const char* name, QRect geometry, const char* colour) {
    QPushButton* b = PlaceButton(parent, name, QString(), geometry);
    b->setFont(WindowFont(QStringLiteral("宋体"), 12, true));
    SetTextColour(b, QColor(QLatin1String(colour)));
    return b;
}

}  // namespace

TFrmmain::TFrmmain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Frmmain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    UseWindowFont(*this, QStringLiteral("宋体"), 12);
    // 800 × 600 outside, less a usual frame of 4 pixels and a 30-pixel title bar.
    resize(792, 566);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    RzPanel1 = new QFrame(central);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(84);
    RzPanel1->setFrameShape(QFrame::Box);
    RzPanel1->setFrameShadow(QFrame::Sunken);
    column->addWidget(RzPanel1);
    buildTopPanel();

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedWidth(kScrollBoxWidth);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On a low screen the tabs scroll: the box widens by the scroll bar so
    // that it covers no button.
    ScrollBox1->verticalScrollBar()->installEventFilter(this);
    RzPageControl1 = new QTabWidget;
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    buildTabs();
    ScrollBox1->setWidget(RzPageControl1);
    row->addWidget(ScrollBox1);
    auto* background = new PictureBox(&BackgroundPicture, central);
    background->setObjectName(QStringLiteral("RzPanel3"));
    row->addWidget(background, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("RzStatusBar1"));
    status->setFixedHeight(20);
    status->setSizeGripEnabled(false);
    RzStatusPane1 = new QLabel(status);
    RzStatusPane1->setObjectName(QStringLiteral("RzStatusPane1"));
    RzStatusPane1->setTextFormat(Qt::PlainText);
    SetTextColour(RzStatusPane1, QColor(0x00, 0x00, 0x80));
    status->addWidget(RzStatusPane1, 1);
    setStatusBar(status);

    buildMenus();
    retranslate();
    // Smaller keeps the date selection and its buttons whole; the tabs scroll.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    CentreOnScreen(*this);
}

void TFrmmain::buildTopPanel() {
    // The banner fills the panel inside its grooved border, whatever its width.
    auto* banner = new PictureBox(&BannerPicture, RzPanel1);
    banner->setObjectName(QStringLiteral("Image1"));
    auto* fill = new QVBoxLayout(RzPanel1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(banner);
    banner->lower();

    // The controls sit right of the title painted on the banner.
    constexpr int x = 300;
    QLabel* prompt = PlaceLabel(RzPanel1, "RzLabel1", QString(), x, 15);
    setCaption(prompt, QT_TR_NOOP("选择黄历："));
    const DateLists lists = CreateDateLists(RzPanel1);
    SYear = lists.year;
    SMonth = lists.month;
    Sday = lists.day;
    SYear->setGeometry(x + 68, 11, 54, 20);
    QLabel* yearLabel = PlaceLabel(RzPanel1, "Label15", QString(), x + 124, 15);
    setCaption(yearLabel, QT_TR_NOOP("年"));
    SMonth->setGeometry(x + 140, 11, 42, 20);
    QLabel* monthLabel = PlaceLabel(RzPanel1, "Label16", QString(), x + 184, 15);
    setCaption(monthLabel, QT_TR_NOOP("月"));
    Sday->setGeometry(x + 200, 11, 41, 20);
    QLabel* dayLabel = PlaceLabel(RzPanel1, "Label17", QString(), x + 243, 15);
    setCaption(dayLabel, QT_TR_NOOP("日"));
    for (QLabel* l : {prompt, yearLabel, monthLabel, dayLabel})
        SetTextColour(l, QColor(0xFF, 0xF3, 0xC8));

    RzButton57 = panelButton(RzPanel1, "RzButton57", {x + 262, 9, 66, 24}, "#0000FF");
    RzButton56 = panelButton(RzPanel1, "RzButton56", {x, 48, 78, 24}, "#FF0000");
    RzButton4 = panelButton(RzPanel1, "RzButton4", {x + 84, 48, 78, 24}, "#FF0000");
    RzButton60 = panelButton(RzPanel1, "RzButton60", {x + 168, 48, 78, 24}, "#FF0000");
    RzButton59 = panelButton(RzPanel1, "RzButton59", {x + 252, 48, 78, 24}, "#FF0000");

    // Enter in a list runs 查询, as Enter in the day view's lists runs 测算.
    // The key reaches the list's edit and then the list: it is taken at the
    // first, so that it runs once.
    for (QComboBox* list : {SYear, SMonth, Sday}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }

    for (const ButtonEntry& entry : kTopPanelButtons) {
        auto* button = RzPanel1->findChild<QPushButton*>(ToQString(entry.name));
        setCaption(button, entry.caption);
        bindCommand(button, &QPushButton::clicked, entry.command);
    }
}

void TFrmmain::buildTabs() {
    for (const TabPage& page : kTabPages) {
        auto* panel = new QWidget;
        panel->setObjectName(ToQString(page.panel));
        panel->setProperty("sheet", ToQString(page.sheet));
        const int rows = (static_cast<int>(page.buttons.size()) + page.columns - 1) / page.columns;
        // Buttons touch their neighbours, so that the 18 rows of the first tab fit
        // the column's height without a scroll bar.
        const int pitch = page.buttonHeight;
        for (std::size_t i = 0; i < page.buttons.size(); ++i) {
            const ButtonEntry& entry = page.buttons[i];
            const int column = static_cast<int>(i) % page.columns;
            const int row = static_cast<int>(i) / page.columns;
            auto* button = new QPushButton(panel);
            button->setObjectName(ToQString(entry.name));
            setCaption(button, entry.caption);
            button->setGeometry(1 + column * page.buttonWidth, 2 + row * pitch, page.buttonWidth,
                                page.buttonHeight);
            bindCommand(button, &QPushButton::clicked, entry.command, entry.activity);
        }
        panel->setMinimumSize(2 + page.columns * page.buttonWidth, 4 + rows * pitch);
        RzPageControl1->addTab(panel, QString());
    }
    RzPageControl1->setCurrentIndex(0);
}

template <class Control, class Signal>
void TFrmmain::bindCommand(Control* control, Signal signal, Command command,
                           std::string_view argument) {
    if (control == nullptr || command == Command::None) return;
    connect(control, signal, this,
            Guarded([this, command, argument] { Execute(command, argument); }));
}

void TFrmmain::Execute(Command command, std::string_view argument) {
    const CommandInfo& info = Describe(command);
    switch (info.kind) {
        case CommandKind::NoEffect:
            return;
        case CommandKind::DateQuery:
            RzButton57Click();
            return;
        case CommandKind::DayView:
            RzButton56Click();
            return;
        case CommandKind::OmenPage:
            ShowOmenPage(tr(info.target.data()), info.omenPage, this);
            return;
        case CommandKind::ModalWindow:
            featureWindows_.open(command);
            return;
        case CommandKind::Link:
            platform().openUrl(ToQString(info.target));
            return;
        case CommandKind::Notice:
            ShowInfo(tr(info.target.data()));
            return;
        case CommandKind::Exit:
            dxBarButton5Click();
            return;
        case CommandKind::DayFinder:
            OpenDayFinder(this, argument);
            return;
        case CommandKind::Article:
            OpenArticle(this, argument);
            return;
        case CommandKind::WeatherLore:
            OpenWeatherLore(this, argument);
            return;
        case CommandKind::Script:
            if (const auto script = ScriptNamed(argument)) ChooseScript(*script, platform());
            for (QAction* entry : scripts_->actions())
                entry->setChecked(entry->data().toString() ==
                                  ToQString(ScriptName(ProgramScript())));
            return;
    }
}

void TFrmmain::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("dxBarManager1"));
    scripts_ = new QActionGroup(this);
    for (const Menu& menu : kMenus) {
        QMenu* built = menuBar()->addMenu(QString());
        setCaption(built, menu.caption);
        addMenuEntries(built, menu.entries);
    }
}

void TFrmmain::addMenuEntries(QMenu* menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.separatorBefore) menu->addSeparator();
        if (!entry.submenu.empty()) {
            QMenu* submenu = menu->addMenu(QString());
            setCaption(submenu, entry.caption);
            addMenuEntries(submenu, entry.submenu);
            continue;
        }
        QAction* action = menu->addAction(QString());
        setCaption(action, entry.caption);
        if (entry.command == Command::ChooseScript) {
            action->setCheckable(true);
            action->setData(ToQString(entry.topic));
            action->setChecked(entry.topic == ScriptName(ProgramScript()));
            scripts_->addAction(action);
        }
        bindCommand(action, &QAction::triggered, entry.command, entry.argument());
    }
}

void TFrmmain::setCaption(QObject* object, std::string_view source) {
    captioned_.push_back({object, source});
}

void TFrmmain::retranslate() {
    // The sources are string literals of the tables and of this file.
    const auto caption = [](std::string_view source) { return tr(source.data()); };
    setWindowTitle(tr("吉星择日通"));
    for (const Captioned& entry : captioned_) {
        if (auto* action = qobject_cast<QAction*>(entry.object)) {
            action->setText(caption(entry.source));
        } else if (auto* menu = qobject_cast<QMenu*>(entry.object)) {
            menu->setTitle(caption(entry.source));
        } else if (auto* button = qobject_cast<QAbstractButton*>(entry.object)) {
            button->setText(caption(entry.source));
        } else if (auto* label = qobject_cast<QLabel*>(entry.object)) {
            label->setText(caption(entry.source));
            label->adjustSize();
        }
    }
    for (std::size_t i = 0; i < kTabPages.size(); ++i)
        RzPageControl1->setTabText(static_cast<int>(i), caption(kTabPages[i].caption));
    // Qt names the tab bar's scroll buttons only when it makes them.
    for (auto* scroll : RzPageControl1->tabBar()->findChildren<QToolButton*>())
        scroll->setAccessibleName(scroll->objectName() == QLatin1String("ScrollLeftButton")
                                      ? QTabBar::tr("Scroll Left")
                                      : QTabBar::tr("Scroll Right"));
    RzStatusPane1->setText(tr(kWelcomeLine));
}

void TFrmmain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

bool TFrmmain::eventFilter(QObject* watched, QEvent* event) {
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    if (watched == bar && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        ScrollBox1->setFixedWidth(kScrollBoxWidth +
                                  (bar->isVisible() ? bar->sizeHint().width() : 0));
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only the date lists and their edits are watched.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded([this] { RzButton57Click(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TFrmmain::FormShow() { FillEmptyWithToday({SYear, SMonth, Sday}); }

void TFrmmain::RzButton57Click() {
    const DateCheck check =
        CheckDateSelection(SYear->currentText().toStdString(), SMonth->currentText().toStdString(),
                           Sday->currentText().toStdString());
    if (!check.selection) {
        ShowInfo(check.message);
        return;
    }
    OpenDayView(check.selection->year, check.selection->month, check.selection->day, this);
}

void TFrmmain::RzButton56Click() {
    auto* view = new TFormHuangdao(this);
    view->show();
}

bool TFrmmain::ConfirmExit() {
    if (!platform().askYesNo(tr("询问"), tr("您是否确定要退出系统？"))) return false;
    platform().openUrl(ToQString(publisher::kHomePage));
    exitConfirmed_ = true;
    QApplication::quit();
    return true;
}

void TFrmmain::dxBarButton5Click() {
    if (ConfirmExit()) close();
}

void TFrmmain::FormCloseQuery(QCloseEvent* event) {
    event->setAccepted(exitConfirmed_ || ConfirmExit());
}

void TFrmmain::closeEvent(QCloseEvent* event) { FormCloseQuery(event); }

}  // namespace jx
