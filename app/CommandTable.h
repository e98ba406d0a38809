#pragma once
// The main window's commands as data: what each command does, and where it
// appears (menu bar, top panel, left tabs). The window builds its menus and
// buttons from these tables, so a caption or a handler lives in one place.
#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>

#include "common/Publisher.h"
#include "common/Script.h"

namespace jx {

enum class CommandKind {
    NoEffect,     // shown and selectable, does nothing
    DateQuery,    // "查询": checks the date lists and opens the day view
    DayView,      // a further almanac day view for today, modeless
    OmenPage,     // the omen window with a title and a page, modeless
    ModalWindow,  // a fresh feature window, modal
    Link,         // an address through the shell
    Notice,       // one information message
    Exit,         // the exit question
    DayFinder,    // a further day finder, modeless; an entry's activity is chosen and searched
    Article,      // the article window "择日", modeless, on the entry's article
    WeatherLore,  // the window "日卜", modeless, on the entry's topic
    Script,       // the windows' script: 简体 or 繁體 of Taiwan or Hong Kong, remembered
};

enum class Command {
    None,
    Query,
    TodaysAlmanac,
    AuspiciousDays,
    OmenSneeze,
    OmenHotFace,
    OmenStartledHeart,
    OmenBarkingDog,
    OmenTwitchingEye,
    OmenHotEar,
    OmenRingingEar,
    MobileReading,
    QqReading,
    OtherNumberReading,
    NetNameReading,
    ZodiacPairing,
    SignPairing,
    BloodPairing,
    DreamSearch,
    DreamBook,
    BabySexChart,
    PerpetualCalendar,
    CustomerService,
    About,
    HomePage,
    MailUs,
    QqChat,
    Upgrade,
    ExitSystem,
    FindDays,
    DaySelectionArticle,
    WeatherLore,
    BaziChart,
    Mansions,
    ChooseScript,
};

struct CommandInfo {
    Command command;
    std::string_view handler;  // the main window's handler that every control of the command runs
    CommandKind kind;
    // Window class (modal window), window title (omen page, article, 日卜), address (link) or
    // text (notice).
    std::string_view target;
    int omenPage = -1;
};

// One row per command, in the order of the enumeration.
inline constexpr std::array kCommands = {
    CommandInfo{Command::None, "", CommandKind::NoEffect, ""},
    CommandInfo{Command::Query, "RzButton57Click", CommandKind::DateQuery, ""},
    CommandInfo{Command::TodaysAlmanac, "RzButton56Click", CommandKind::DayView, ""},
    CommandInfo{Command::AuspiciousDays, "dxBarButton171Click", CommandKind::DayView, ""},
    CommandInfo{Command::OmenSneeze, "dxBarButton192Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "打喷嚏占卜吉凶"), 0},
    CommandInfo{Command::OmenHotFace, "dxBarButton193Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "面热测吉凶"), 1},
    CommandInfo{Command::OmenStartledHeart, "dxBarButton196Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "心惊测吉凶"), 2},
    CommandInfo{Command::OmenBarkingDog, "dxBarButton198Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "犬吠测吉凶"), 3},
    CommandInfo{Command::OmenTwitchingEye, "dxBarButton200Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "眼跳测吉凶"), 4},
    CommandInfo{Command::OmenHotEar, "dxBarButton199Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "耳热测吉凶"), 5},
    CommandInfo{Command::OmenRingingEar, "dxBarButton197Click", CommandKind::OmenPage,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "耳鸣测吉凶"), 6},
    CommandInfo{Command::MobileReading, "dxBarButton19Click", CommandKind::ModalWindow,
                "TFrm_SJcs"},
    CommandInfo{Command::QqReading, "dxBarButton22Click", CommandKind::ModalWindow, "TFrmQQhm"},
    CommandInfo{Command::OtherNumberReading, "dxBarButton23Click", CommandKind::ModalWindow,
                "TFrm_onther"},
    CommandInfo{Command::NetNameReading, "dxBarButton82Click", CommandKind::ModalWindow,
                "TFrmWangming"},
    CommandInfo{Command::ZodiacPairing, "dxBarButton26Click", CommandKind::ModalWindow,
                "TFrm_SxPeid"},
    CommandInfo{Command::SignPairing, "SignPairingClick", CommandKind::ModalWindow,
                "SignPairingWindow"},
    CommandInfo{Command::BloodPairing, "BloodPairingClick", CommandKind::ModalWindow,
                "BloodPairingWindow"},
    // The dream dictionary opens on its search box or on its categories.
    CommandInfo{Command::DreamSearch, "DreamSearchClick", CommandKind::ModalWindow, "DreamWindow"},
    CommandInfo{Command::DreamBook, "DreamBookClick", CommandKind::ModalWindow, "DreamWindow"},
    CommandInfo{Command::BabySexChart, "dxBarButton39Click", CommandKind::ModalWindow,
                "TFrm_NanNv"},
    CommandInfo{Command::PerpetualCalendar, "dxBarButton43Click", CommandKind::ModalWindow,
                "TFRM_Date"},
    CommandInfo{Command::CustomerService, "dxBarButton53Click", CommandKind::ModalWindow,
                "TFrm_servers"},
    CommandInfo{Command::About, "dxBarButton45Click", CommandKind::ModalWindow, "TAbout"},
    CommandInfo{Command::HomePage, "dxBarButton44Click", CommandKind::Link, publisher::kHomePage},
    CommandInfo{Command::MailUs, "dxBarButton63Click", CommandKind::Link, publisher::kMailAddress},
    CommandInfo{Command::QqChat, "dxBarButton64Click", CommandKind::Link, publisher::kQqChat},
    CommandInfo{Command::Upgrade, "dxBarButton47Click", CommandKind::Notice,
                QT_TRANSLATE_NOOP("jx::TFrmmain", "感谢你的使用,软件是最新版无需升级!")},
    CommandInfo{Command::ExitSystem, "dxBarButton5Click", CommandKind::Exit, ""},
    CommandInfo{Command::FindDays, "DayFinderClick", CommandKind::DayFinder, ""},
    CommandInfo{Command::DaySelectionArticle, "ArticleClick", CommandKind::Article, "择日"},
    CommandInfo{Command::WeatherLore, "WeatherLoreClick", CommandKind::WeatherLore, "日卜"},
    // Beyond the system's forms: the four pillars of a birth.
    CommandInfo{Command::BaziChart, "BaziChartClick", CommandKind::ModalWindow, "BaziWindow"},
    CommandInfo{Command::Mansions, "MansionsClick", CommandKind::ModalWindow, "MansionsWindow"},
    // Beyond the system's forms: the script of the windows.
    CommandInfo{Command::ChooseScript, "ScriptClick", CommandKind::Script, ""},
};

constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].command != static_cast<Command>(i)) return false;
    return kCommands.back().command == Command::ChooseScript;
}
static_assert(RowsFollowTheEnumeration(), "Describe indexes the table by the enumeration");

constexpr const CommandInfo& Describe(Command command) {
    return kCommands[static_cast<std::size_t>(command)];
}

// A menu entry: an item with its command, or a submenu when `submenu` is not
// empty. `separatorBefore` draws a separator line above the entry. An entry of
// the day finder names the activity it looks for (an almanac term), or none;
// an entry of the articles or of 日卜 names its article or topic, an entry of
// the scripts its script ("hans", "tw", "hk").
struct MenuEntry {
    std::string_view caption;
    Command command = Command::None;
    bool separatorBefore = false;
    std::span<const MenuEntry> submenu = {};
    std::string_view activity = {};
    std::string_view topic = {};

    // What the command is given: the activity or the topic.
    constexpr std::string_view argument() const { return activity.empty() ? topic : activity; }
};

// A menu item that opens the day finder on `activity` and runs the search.
constexpr MenuEntry FinderItem(std::string_view caption, std::string_view activity,
                               bool separatorBefore = false) {
    return {caption, Command::FindDays, separatorBefore, {}, activity};
}

// A menu item that opens the article window on `title`.
constexpr MenuEntry ArticleItem(std::string_view caption, std::string_view title) {
    return {caption, Command::DaySelectionArticle, false, {}, {}, title};
}
constexpr MenuEntry ArticleItem(std::string_view caption) { return ArticleItem(caption, caption); }

// A menu item that opens the 日卜 window on the topic of its caption.
constexpr MenuEntry LoreItem(std::string_view caption) {
    return {caption, Command::WeatherLore, false, {}, {}, caption};
}

// A menu item that switches the windows to `script`, captioned with the
// script's own name in itself.
constexpr MenuEntry ScriptItem(Script script) {
    return {ScriptCaption(script), Command::ChooseScript, false, {}, {}, ScriptName(script)};
}

struct Menu {
    std::string_view caption;  // "&" marks the access key
    std::span<const MenuEntry> entries;
};

namespace menus {

// Beyond the system's forms: the script the windows show, one entry a script.
inline constexpr MenuEntry kScriptChoices[] = {
    ScriptItem(Script::Simplified), ScriptItem(Script::Taiwan), ScriptItem(Script::HongKong)};

inline constexpr MenuEntry kSystem[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "简繁体"), Command::None, false, kScriptChoices},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "退出系统"), Command::ExitSystem, true}};

// The categories look for the activity of their caption without "吉日".
inline constexpr MenuEntry kDays[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "黄道吉日"), Command::AuspiciousDays},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "吉日查询"), Command::FindDays},
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "开市吉日"), "开市", true),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "交易吉日"), "交易"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "嫁娶吉日"), "嫁娶"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "入宅吉日"), "入宅"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "入学吉日"), "入学"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "纳财吉日"), "纳财"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "订盟吉日"), "订盟"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "安门吉日"), "安门"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "出行吉日"), "出行"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "开光吉日"), "开光"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "求嗣吉日"), "求嗣"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "祈福吉日"), "祈福"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "破土吉日"), "破土"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "祭祀吉日"), "祭祀"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "安葬吉日"), "安葬"),
};

// Each opens the 日卜 window on the topic of its caption.
inline constexpr MenuEntry kDivination[] = {
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占元旦日阴晴")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占元旦值十干")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占四季甲子日雨")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占立春 春分日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占立夏 夏至日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占立秋 秋分日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占立冬 冬至日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占雷鸣日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占天")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占云")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占风")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占日")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占火")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占雾")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占雷电")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占鹊噪")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占彩虹")),
    LoreItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "占灯花")),
};

inline constexpr MenuEntry kFengShui[] = {
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日口诀")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日之入殓安葬的呼")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日之逐日大殓吉时")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日之若干五行")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "论风水择日之贵人禄马")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "论风水择日之补山相主")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日之竖造论用")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日之安葬论用")),
};

// The articles' entries open the article of their caption, less a trailing
// "..."; the two 二十八宿 entries open the window of the 28 mansions.
inline constexpr MenuEntry kDaySelection[] = {
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "择日之法")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "择日步骤方法")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "正五行择日法")),
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "二十八宿吉凶"), Command::Mansions},
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "三元五腊圣诞日期")),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "六十甲子亡命安葬..."), "六十甲子亡命安葬"),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "董公择日法")),
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "二十八宿值日占..."), Command::Mansions},
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "金符经")),
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "风水择日"), Command::None, false, kFengShui},
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "神像开光择日"), "开光"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "企业开张择日"), "开市"),
    // Everyday words: a renovation is 修造 and 动土, a move 移徙 and 入宅.
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "动土装修装饰择日"), "装修"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "入宅搬迁择日"), "搬家"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "嫁娶择日之玉历碎金赋"), "嫁娶"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "择日之嫁娶论用"), "嫁娶"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "嫁娶择日要论"), "嫁娶"),
    FinderItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "安灶修厨之择日"), "作灶"),
    ArticleItem(QT_TRANSLATE_NOOP("jx::TFrmmain", "择日之论朱雀入宫")),
};

inline constexpr MenuEntry kPairing[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "星座配对"), Command::SignPairing},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "生肖配对"), Command::ZodiacPairing},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "血型配对"), Command::BloodPairing},
};

inline constexpr MenuEntry kDreams[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "周公解析"), Command::DreamSearch},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "解梦全书"), Command::DreamBook}};

inline constexpr MenuEntry kOmens[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "打喷嚏占卜"), Command::OmenSneeze},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "面热测占卜"), Command::OmenHotFace},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "心惊测占卜"), Command::OmenStartledHeart},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "犬吠测占卜"), Command::OmenBarkingDog},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "眼跳测占卜"), Command::OmenTwitchingEye},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "耳热测占卜"), Command::OmenHotEar},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "耳鸣测占卜"), Command::OmenRingingEar},
};

inline constexpr MenuEntry kTools[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "手机号码分析"), Command::MobileReading},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "QQ号码分析"), Command::QqReading},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "更多数字分析"), Command::OtherNumberReading},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "网名分析"), Command::NetNameReading},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "生男生女"), Command::BabySexChart, true},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "万年历法"), Command::PerpetualCalendar},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "八字排盘"), Command::BaziChart},
};

inline constexpr MenuEntry kService[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "客户服务"), Command::CustomerService},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "给我们发邮件"), Command::MailUs},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "与QQ对话"), Command::QqChat},
};

inline constexpr MenuEntry kHelp[] = {
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "公司主页"), Command::HomePage},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "关于系统"), Command::About},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "软件升级"), Command::Upgrade, true},
};

}  // namespace menus

inline constexpr std::array<Menu, 10> kMenus = {{
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "系统(&S)"), menus::kSystem},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "吉日(&D)"), menus::kDays},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "日卜(&R)"), menus::kDivination},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "择日(&Z)"), menus::kDaySelection},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "配对(&P)"), menus::kPairing},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "解梦(&Q)"), menus::kDreams},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "占卜(&B)"), menus::kOmens},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "工具(&G)"), menus::kTools},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "服务(&F)"), menus::kService},
    {QT_TRANSLATE_NOOP("jx::TFrmmain", "帮助(&H)"), menus::kHelp},
}};

struct ButtonEntry {
    std::string_view name;  // the control's object name
    std::string_view caption;
    Command command = Command::None;
    std::string_view activity = {};  // for the day finder, as in MenuEntry
};

// A button that opens the day finder on `activity` and runs the search.
constexpr ButtonEntry FinderButton(std::string_view name, std::string_view caption,
                                   std::string_view activity) {
    return {name, caption, Command::FindDays, activity};
}

// The top panel's buttons, left to right.
inline constexpr std::array<ButtonEntry, 5> kTopPanelButtons = {{
    {"RzButton57", QT_TRANSLATE_NOOP("jx::TFrmmain", "查询"), Command::Query},
    {"RzButton56", QT_TRANSLATE_NOOP("jx::TFrmmain", "本日吉日"), Command::TodaysAlmanac},
    {"RzButton4", QT_TRANSLATE_NOOP("jx::TFrmmain", "客户服务"), Command::CustomerService},
    {"RzButton60", QT_TRANSLATE_NOOP("jx::TFrmmain", "软件主页"), Command::HomePage},
    {"RzButton59", QT_TRANSLATE_NOOP("jx::TFrmmain", "QQ对话"), Command::QqChat},
}};

namespace tabs {

// Tab "吉日分类": each button looks for the activity of its caption without
// "吉日". 栽种吉日 and 安香吉日 each stand on two buttons.
inline constexpr ButtonEntry kDayCategories[] = {
    FinderButton("RzButton1", QT_TRANSLATE_NOOP("jx::TFrmmain", "开市吉日"), "开市"),
    FinderButton("RzButton2", QT_TRANSLATE_NOOP("jx::TFrmmain", "交易吉日"), "交易"),
    FinderButton("RzButton3", QT_TRANSLATE_NOOP("jx::TFrmmain", "嫁娶吉日"), "嫁娶"),
    FinderButton("RzButton5", QT_TRANSLATE_NOOP("jx::TFrmmain", "入宅吉日"), "入宅"),
    FinderButton("RzButton6", QT_TRANSLATE_NOOP("jx::TFrmmain", "入学吉日"), "入学"),
    FinderButton("RzButton7", QT_TRANSLATE_NOOP("jx::TFrmmain", "纳财吉日"), "纳财"),
    FinderButton("RzButton8", QT_TRANSLATE_NOOP("jx::TFrmmain", "订盟吉日"), "订盟"),
    FinderButton("RzButton9", QT_TRANSLATE_NOOP("jx::TFrmmain", "安门吉日"), "安门"),
    FinderButton("RzButton10", QT_TRANSLATE_NOOP("jx::TFrmmain", "出行吉日"), "出行"),
    FinderButton("RzButton11", QT_TRANSLATE_NOOP("jx::TFrmmain", "开光吉日"), "开光"),
    FinderButton("RzButton12", QT_TRANSLATE_NOOP("jx::TFrmmain", "求嗣吉日"), "求嗣"),
    FinderButton("RzButton13", QT_TRANSLATE_NOOP("jx::TFrmmain", "祈福吉日"), "祈福"),
    FinderButton("RzButton14", QT_TRANSLATE_NOOP("jx::TFrmmain", "破土吉日"), "破土"),
    FinderButton("RzButton15", QT_TRANSLATE_NOOP("jx::TFrmmain", "祭祀吉日"), "祭祀"),
    FinderButton("RzButton16", QT_TRANSLATE_NOOP("jx::TFrmmain", "安葬吉日"), "安葬"),
    FinderButton("RzButton17", QT_TRANSLATE_NOOP("jx::TFrmmain", "求医吉日"), "求医"),
    FinderButton("RzButton18", QT_TRANSLATE_NOOP("jx::TFrmmain", "解除吉日"), "解除"),
    FinderButton("RzButton19", QT_TRANSLATE_NOOP("jx::TFrmmain", "破屋吉日"), "破屋"),
    FinderButton("RzButton20", QT_TRANSLATE_NOOP("jx::TFrmmain", "塑绘吉日"), "塑绘"),
    FinderButton("RzButton21", QT_TRANSLATE_NOOP("jx::TFrmmain", "纳采吉日"), "纳采"),
    FinderButton("RzButton22", QT_TRANSLATE_NOOP("jx::TFrmmain", "除服吉日"), "除服"),
    FinderButton("RzButton23", QT_TRANSLATE_NOOP("jx::TFrmmain", "成服吉日"), "成服"),
    FinderButton("RzButton24", QT_TRANSLATE_NOOP("jx::TFrmmain", "纳婿吉日"), "纳婿"),
    FinderButton("RzButton25", QT_TRANSLATE_NOOP("jx::TFrmmain", "入殓吉日"), "入殓"),
    FinderButton("RzButton26", QT_TRANSLATE_NOOP("jx::TFrmmain", "立碑吉日"), "立碑"),
    FinderButton("RzButton27", QT_TRANSLATE_NOOP("jx::TFrmmain", "出火吉日"), "出火"),
    FinderButton("RzButton28", QT_TRANSLATE_NOOP("jx::TFrmmain", "修造吉日"), "修造"),
    FinderButton("RzButton29", QT_TRANSLATE_NOOP("jx::TFrmmain", "动土吉日"), "动土"),
    FinderButton("RzButton30", QT_TRANSLATE_NOOP("jx::TFrmmain", "造桥吉日"), "造桥"),
    FinderButton("RzButton31", QT_TRANSLATE_NOOP("jx::TFrmmain", "栽种吉日"), "栽种"),
    FinderButton("RzButton32", QT_TRANSLATE_NOOP("jx::TFrmmain", "栽种吉日"), "栽种"),
    FinderButton("RzButton33", QT_TRANSLATE_NOOP("jx::TFrmmain", "牧养吉日"), "牧养"),
    FinderButton("RzButton34", QT_TRANSLATE_NOOP("jx::TFrmmain", "纳畜吉日"), "纳畜"),
    FinderButton("RzButton35", QT_TRANSLATE_NOOP("jx::TFrmmain", "移徙吉日"), "移徙"),
    FinderButton("RzButton36", QT_TRANSLATE_NOOP("jx::TFrmmain", "盖屋吉日"), "盖屋"),
    FinderButton("RzButton37", QT_TRANSLATE_NOOP("jx::TFrmmain", "安床吉日"), "安床"),
    FinderButton("RzButton38", QT_TRANSLATE_NOOP("jx::TFrmmain", "起基吉日"), "起基"),
    FinderButton("RzButton39", QT_TRANSLATE_NOOP("jx::TFrmmain", "安香吉日"), "安香"),
    FinderButton("RzButton40", QT_TRANSLATE_NOOP("jx::TFrmmain", "挂匾吉日"), "挂匾"),
    FinderButton("RzButton41", QT_TRANSLATE_NOOP("jx::TFrmmain", "拆卸吉日"), "拆卸"),
    FinderButton("RzButton42", QT_TRANSLATE_NOOP("jx::TFrmmain", "置产吉日"), "置产"),
    FinderButton("RzButton43", QT_TRANSLATE_NOOP("jx::TFrmmain", "沐浴吉日"), "沐浴"),
    FinderButton("RzButton44", QT_TRANSLATE_NOOP("jx::TFrmmain", "捕捉吉日"), "捕捉"),
    FinderButton("RzButton45", QT_TRANSLATE_NOOP("jx::TFrmmain", "理发吉日"), "理发"),
    FinderButton("RzButton46", QT_TRANSLATE_NOOP("jx::TFrmmain", "修坟吉日"), "修坟"),
    FinderButton("RzButton47", QT_TRANSLATE_NOOP("jx::TFrmmain", "问名吉日"), "问名"),
    FinderButton("RzButton48", QT_TRANSLATE_NOOP("jx::TFrmmain", "裁衣吉日"), "裁衣"),
    FinderButton("RzButton49", QT_TRANSLATE_NOOP("jx::TFrmmain", "作灶吉日"), "作灶"),
    FinderButton("RzButton50", QT_TRANSLATE_NOOP("jx::TFrmmain", "安香吉日"), "安香"),
    FinderButton("RzButton51", QT_TRANSLATE_NOOP("jx::TFrmmain", "上梁吉日"), "上梁"),
    FinderButton("RzButton52", QT_TRANSLATE_NOOP("jx::TFrmmain", "扫舍吉日"), "扫舍"),
    FinderButton("RzButton53", QT_TRANSLATE_NOOP("jx::TFrmmain", "习艺吉日"), "习艺"),
    FinderButton("RzButton54", QT_TRANSLATE_NOOP("jx::TFrmmain", "结网吉日"), "结网"),
    FinderButton("RzButton55", QT_TRANSLATE_NOOP("jx::TFrmmain", "合帐吉日"), "合帐"),
};

// Tab "其他查询", row by row, left then right.
inline constexpr ButtonEntry kOtherQueries[] = {
    {"RzButton61", QT_TRANSLATE_NOOP("jx::TFrmmain", "星座配对"), Command::SignPairing},
    {"RzButton62", QT_TRANSLATE_NOOP("jx::TFrmmain", "生肖配对"), Command::ZodiacPairing},
    {"RzButton63", QT_TRANSLATE_NOOP("jx::TFrmmain", "血型配对"), Command::BloodPairing},
    {"RzButton64", QT_TRANSLATE_NOOP("jx::TFrmmain", "周公解析"), Command::DreamSearch},
    {"RzButton65", QT_TRANSLATE_NOOP("jx::TFrmmain", "解梦全书"), Command::DreamBook},
    {"RzButton66", QT_TRANSLATE_NOOP("jx::TFrmmain", "打喷嚏占卜"), Command::OmenSneeze},
    {"RzButton67", QT_TRANSLATE_NOOP("jx::TFrmmain", "面热测占卜"), Command::OmenHotFace},
    {"RzButton68", QT_TRANSLATE_NOOP("jx::TFrmmain", "心惊测占卜"), Command::OmenStartledHeart},
    {"RzButton69", QT_TRANSLATE_NOOP("jx::TFrmmain", "犬吠测占卜"), Command::OmenBarkingDog},
    {"RzButton70", QT_TRANSLATE_NOOP("jx::TFrmmain", "眼跳测占卜"), Command::OmenTwitchingEye},
    {"RzButton71", QT_TRANSLATE_NOOP("jx::TFrmmain", "耳热测占卜"), Command::OmenHotEar},
    {"RzButton72", QT_TRANSLATE_NOOP("jx::TFrmmain", "耳鸣测占卜"), Command::OmenRingingEar},
    {"RzButton73", QT_TRANSLATE_NOOP("jx::TFrmmain", "手机号码分析"), Command::MobileReading},
    {"RzButton74", QT_TRANSLATE_NOOP("jx::TFrmmain", "QQ号码分析"), Command::QqReading},
    {"RzButton75", QT_TRANSLATE_NOOP("jx::TFrmmain", "更多数字分析"), Command::OtherNumberReading},
    {"RzButton76", QT_TRANSLATE_NOOP("jx::TFrmmain", "网名分析"), Command::NetNameReading},
    {"RzButton77", QT_TRANSLATE_NOOP("jx::TFrmmain", "生男生女"), Command::BabySexChart},
    {"RzButton78", QT_TRANSLATE_NOOP("jx::TFrmmain", "万年历法"), Command::PerpetualCalendar},
};

}  // namespace tabs

// A tab of the left column: its buttons fill rows of `columns`, left to right.
struct TabPage {
    std::string_view sheet;  // tab sheet name
    std::string_view panel;  // the panel on the sheet that holds the buttons
    std::string_view caption;
    int columns;
    int buttonWidth;
    int buttonHeight;
    std::span<const ButtonEntry> buttons;
};

// In tab order; the first is shown first.
inline constexpr std::array<TabPage, 2> kTabPages = {{
    {"TabSheet1", "RzPanel2", QT_TRANSLATE_NOOP("jx::TFrmmain", "吉日分类"), 3, 59, 22,
     tabs::kDayCategories},
    {"TabSheet2", "RzPanel5", QT_TRANSLATE_NOOP("jx::TFrmmain", "其他查询"), 2, 86, 22,
     tabs::kOtherQueries},
}};

}  // namespace jx
