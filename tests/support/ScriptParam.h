#pragma once
// A test run once in each Traditional script: switched to it before, back to
// 简体 after, with the fake platform windows need.
#include <gtest/gtest.h>

#include <string>

#include "common/Script.h"
#include "platform/ScriptChoice.h"
#include "tests/support/FakePlatform.h"

namespace jx::test {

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
