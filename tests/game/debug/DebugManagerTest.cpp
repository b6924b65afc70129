/*
 * Checks the debug manager as the gate in front of the engine's log, and the scaling of debug
 * widgets. Log calls are static and go by the manager in the scene, which lets them through only
 * while isDebugLogMode is set. The usual path is to create a manager with chosen flags, open a
 * LogCapture, send one message of each kind and compare the captured lines. The last tests turn
 * rectangles of the 960 x 540 design into screen rectangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/tables/ItemInfo.h"
#include "game/debug/BaseDebugManager.h"
#include "game/debug/DebugManager.h"
#include "game/device/AppInfo.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::DebugManager;

class DebugLog : public tarn::test::EngineFixture {
  protected:
    // Gives the new manager its own parameter set, so the flags come from the arguments and not
    // from the asset folder. The game object owns the returned component.
    DebugManager* Manager(bool logOn, bool debugMode = false) {
        auto* m = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
        m->debugParams = std::make_shared<tarn::DebugParams>();
        m->debugParams->isDebugLogMode = logOn;
        m->debugParams->isDebugMode = debugMode;
        return m;
    }
    // One message of each kind the game passes.
    static void WriteEach() {
        DebugManager::DebugLog(42);
        DebugManager::DebugLog(1.5f);
        DebugManager::DebugLog("text");
        DebugManager::DebugLog(std::string("a string"));
        DebugManager::DebugLog(true);
        DebugManager::DebugLog(tarn::ItemInfo{300, 3, 30.0f, 2.0f});
        DebugManager::DebugLogError("went wrong");
    }
};

TEST_F(DebugLog, NothingIsWrittenWhileTheLogFlagIsClear) {
    // Debug mode is on here, so the silence shows that the log flag alone decides, for errors as
    // well.
    Manager(false, true);
    eng::LogCapture log;
    WriteEach();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DebugLog, WithTheFlagSetEachMessageIsWrittenInItsTextForm) {
    Manager(true);
    eng::LogCapture log;
    WriteEach();
    struct Line {
        eng::LogLevel level;
        const char* text;
    };
    // Must follow WriteEach in order and number. A bool is written as True, whole floats lose
    // their decimals, and only DebugLogError writes at error level.
    const Line expected[] = {
        {eng::LogLevel::Info, "42"},
        {eng::LogLevel::Info, "1.5"},
        {eng::LogLevel::Info, "text"},
        {eng::LogLevel::Info, "a string"},
        {eng::LogLevel::Info, "True"},
        {eng::LogLevel::Info, "price:300 purchaseNum:3 time:30 coefficient:2"},
        {eng::LogLevel::Error, "went wrong"},
    };
    // Stops here on a different count, because the loop below would otherwise index past the
    // captured lines.
    ASSERT_EQ(log.Lines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(log.Lines()[i].level, expected[i].level) << i;
        EXPECT_EQ(log.Lines()[i].text, expected[i].text) << i;
    }
}

TEST_F(DebugLog, TheSceneManagerDecidesNotTheObjectAtHand) {
    // A scene without a debug manager gets one with its parameters from the asset folder: all off.
    eng::LogCapture log;
    DebugManager::DebugLog("nobody listens");
    EXPECT_FALSE(log.Contains("nobody listens"));
    ASSERT_NE(DebugManager::Instance(), nullptr);
    // When the scene's manager goes, the next one found decides.
    eng::DestroyImmediate(DebugManager::Instance()->gameObject());
    Manager(true);
    DebugManager::DebugLog("now heard");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "now heard"));
}

TEST_F(DebugLog, AMissingParameterSetMeansEveryFlagOff) {
    auto* m = Manager(true);
    // A manager without parameters is a permitted state: the log flag set above goes away with the
    // set, and nothing is written.
    m->debugParams.reset();
    eng::LogCapture log;
    WriteEach();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DebugLog, TheDebugModeIsAnnouncedAtStartThroughTheLog) {
    struct Case {
        bool debugMode, logOn;
        size_t lines;
    };
    // The message needs both flags, debug mode to be sent and the log flag to be written, so only
    // the first case gives a line.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const Case& c : cases) {
        auto* m = Manager(c.logOn, c.debugMode);
        eng::LogCapture log;
        // The announcement comes with the first frame, so the capture has to be open before this
        // step.
        Step();
        EXPECT_EQ(log.Count(DebugManager::DebugModeMessage), c.lines) << c.debugMode << c.logOn;
        // Removed before the next case, so the manager with that case's flags is the only one in
        // the scene.
        eng::DestroyImmediate(m->gameObject());
    }
    EXPECT_STREQ(DebugManager::DebugModeMessage, "デバッグモードが有効になっています。");
}

TEST_F(DebugLog, TheMenuSwitchesStartClear) {
    auto* m = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    EXPECT_FALSE(m->debugButtonFlag || m->debugButtonFishingFlag || m->debugReelParfect ||
                 m->debugHookGaugeStop || m->debugMugenTimer || m->debugTimeUp || m->debugGameSpeed ||
                 m->IsCreateNCMBEventManagerFlag());
    // -1 stands for no size class chosen.
    EXPECT_EQ(m->debugSizeType, -1);
}

TEST(BaseDebugManager, RectanglesScaleByAxisAndSizesByTheSmallerScale) {
    struct Case {
        eng::Rect rect;
        eng::Vector2 scale;
        eng::Rect expected;
    };
    // Positions scale by their own axis, while both sizes use the smaller scale so that widgets
    // keep their proportions. In the first case x is 10 * 2 = 20 and y is 20 * 1.5 = 30, but width
    // and height both take 1.5, giving 150 and 75. In the second, y triples while the sizes stay
    // as they are.
    const Case cases[] = {
        {{10, 20, 100, 50}, {2.0f, 1.5f}, {20, 30, 150, 75}},
        {{10, 20, 100, 50}, {1.0f, 3.0f}, {10, 60, 100, 50}},
        {{0, 0, 960, 540}, {1.0f, 1.0f}, {0, 0, 960, 540}},
    };
    for (const Case& c : cases) EXPECT_EQ(tarn::BaseDebugManager::ScaleRect(c.rect, c.scale), c.expected);
}

TEST_F(DebugLog, DebugWidgetsScaleByTheAppInformation) {
    // 1920 x 810 over the 960 x 540 design: scales (2, 1.5).
    auto* gui = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    gui->set_targetResolution({1920, 810});
    eng::GameObject::Create("AppInfo")->AddComponent<tarn::AppInfo>();
    // The form without a scale takes it from the scene's AppInfo, so the result equals the first
    // case of the test above.
    EXPECT_EQ(tarn::BaseDebugManager::ScaleRect({10, 20, 100, 50}), (eng::Rect{20, 30, 150, 75}));
}

}  // namespace
