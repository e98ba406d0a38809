#pragma once
// Fixtures of the window tests in a Traditional script: each switches the
// script and brings back 简体 when the test ends, with the fake platform
// windows need.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "common/Script.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"

namespace jx::test {

// A window opened in a script the test names.
class ScriptWindowTest : public ::testing::Test {
protected:
    ScopedFakePlatform fake;
    std::unique_ptr<QDialog> window;

    void TearDown() override {
        window.reset();
        UseScript(Script::Simplified);
    }

    // Builds the window in the script, as the main window opens it after a change.
    void open(Script script, const std::function<QDialog*()>& make) {
        ASSERT_EQ(UseScript(script), std::nullopt);
        window.reset(make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QApplication::processEvents();
    }
};

// A test run once in each Traditional script.
class InEachTraditionalScript : public ::testing::TestWithParam<Script> {
protected:
    ScopedFakePlatform fake;
    void SetUp() override { ASSERT_EQ(UseScript(GetParam()), std::nullopt); }
    void TearDown() override { UseScript(Script::Simplified); }
};

inline const auto kTraditionalScripts = ::testing::Values(Script::Taiwan, Script::HongKong);
inline std::string ScriptCaseName(const ::testing::TestParamInfo<Script>& info) {
    return std::string(ScriptName(info.param));
}

}  // namespace jx::test
