// The one debug log hook: the floors below the debug manager write through it, and the debug
// manager's own rule (the scene's log flag) decides what reaches the engine's log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/types/DebugLogHook.h"
#include "game/debug/DebugManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::DebugLogHook;

TEST(DebugLogHooks, WithNothingInstalledTheFlagIsOffAndLinesAreDropped) {
    const DebugLogHook::Hooks before = DebugLogHook::Install({});
    EXPECT_FALSE(DebugLogHook::IsEnabled());
    DebugLogHook::Write("dropped");  // nothing to reach, nothing to fail
    DebugLogHook::Install(before);
}

TEST(DebugLogHooks, InstallHandsBackWhatItReplaces) {
    std::vector<std::string> lines;
    DebugLogHook::Hooks mine;
    mine.enabled = [] { return true; };
    mine.write = [&](std::string_view text) { lines.emplace_back(text); };
    const DebugLogHook::Hooks before = DebugLogHook::Install(std::move(mine));
    EXPECT_TRUE(DebugLogHook::IsEnabled());
    DebugLogHook::Write("Key : AppealUp");
    const DebugLogHook::Hooks back = DebugLogHook::Install(before);
    EXPECT_EQ(lines, std::vector<std::string>{"Key : AppealUp"});
    ASSERT_TRUE(back.write);
    back.write("again");
    EXPECT_EQ(lines.size(), 2u) << "the returned hooks are the ones installed";
}

class DebugManagerLog : public tarn::test::EngineFixture {};

// The debug manager installs the hook at its creation; a record of the save store, which cannot
// name the debug manager, then logs exactly while the scene's log flag is set.
TEST_F(DebugManagerLog, TheDebugManagerInstallsItAndItsFlagDecides) {
    DebugLogHook::Install({});
    auto* debug = eng::GameObject::Create("DebugManager")->AddComponent<tarn::DebugManager>();
    debug->debugParams = std::make_shared<tarn::DebugParams>();
    tarn::SaveData::EventData event;
    for (const bool on : {false, true}) {
        debug->debugParams->isDebugLogMode = on;
        eng::LogCapture log;
        EXPECT_EQ(DebugLogHook::IsEnabled(), on);
        event.getEventIndexData(-1);  // a wrong index is written to the debug log
        EXPECT_EQ(log.Contains(eng::LogLevel::Info, "getEventIndexData インデックスエラー"), on) << on;
    }
}

}  // namespace
