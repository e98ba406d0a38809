// The baby-sex chart in Taiwan's and Hong Kong's script: its tabs and note,
// and the words drawn into its pictures.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "babychart/BabySexChart.h"
#include "babychart/BabySexChartWindow.h"
#include "babychart/ChartPictures.h"
#include "platform/ScriptChoice.h"
#include "tests/support/CutOff.h"
#include "tests/support/Find.h"
#include "tests/support/InScript.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ScriptFixtures.h"

namespace jx {
namespace {

using BabySexChartScriptTest = test::InEachTraditionalScript;

TEST_P(BabySexChartScriptTest, EveryTabAndTheNoteAreInTheScript) {
    TFrm_NanNv window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("生男生女"));
    auto* tabs = test::Find<QTabWidget>(window, "RzPageControl1");
    // Each tab as a user opens it, by clicking it.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        EXPECT_EQ(tabs->currentIndex(), tab);
        EXPECT_EQ(test::NotInScript(window, GetParam()).join(QLatin1Char('\n')), QString());
    }
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("18到31歲"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("生男生女有秘訣"));
    // Hong Kong writes 説 where Taiwan writes 說.
    const QString note = GetParam() == Script::HongKong
                             ? QStringLiteral("説明：此表年齡為母親虛歲年齡")
                             : QStringLiteral("說明：此表年齡為母親虛歲年齡");
    EXPECT_TRUE(test::Find<QLabel>(window, "RzLabel1")->text().startsWith(note));
    EXPECT_EQ(test::CutOff(window).join(QLatin1Char('\n')), QString());
}

// The words drawn into the pictures: the corner's captions, and pictures that
// differ from the Simplified ones where their words do.
TEST_P(BabySexChartScriptTest, ThePicturesAreDrawnInTheScript) {
    const QSize size(563, 322);
    const ChartCorner corner = ChartCornerFor(ChartGridFor(kChartYoung, size));
    QStringList captions;
    for (const ChartCorner::Caption& caption : corner.captions) captions << caption.text;
    EXPECT_EQ(captions, (QStringList{"年齡", "懷孕", "月份"}));
    const QImage chart = DrawChartPicture(kChartYoung, size);
    const QImage article = DrawChartArticle(QSize(544, 178));
    ASSERT_EQ(UseScript(Script::Simplified), std::nullopt);
    EXPECT_NE(chart, DrawChartPicture(kChartYoung, size));
    EXPECT_NE(article, DrawChartArticle(QSize(544, 178)));
}

INSTANTIATE_TEST_SUITE_P(Traditional, BabySexChartScriptTest, test::kTraditionalScripts,
                         test::ScriptCaseName);

}  // namespace
}  // namespace jx
