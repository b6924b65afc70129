// The network error dialog drawn for real over the title, as a player meets it: the store cannot be
// reached, the window was minimised and brought back, and the resume's check opens window 18. The
// frames are written beside the test binary (network_error_jp.png, network_error_en.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/net/Backend.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

using tarn::NCMBEventManager;

class NetworkErrorDialogView : public tarn::test::WindowFixture {
  protected:
    NetworkErrorDialogView() : WindowFixture(960, 540) {}
    // The share of a row's pixels that are the window frame's dark blue.
    static float FrameShare(const eng::Image& frame, int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            const eng::Color32 c = At(frame, x, y);
            n += c.b > c.r + 8 && c.r < 60 && c.g < 70;
        }
        return float(n) / float(x1 - x0);
    }
    void Show(const char* lang, const std::string& file) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
        eng::net::Net::Install(std::make_shared<eng::net::OfflineBackend>());  // no store to reach
        eng::SceneManager::LoadSceneImmediate("Title");
        Step(30);
        // What the window front end sends when the minimised window comes back.
        eng::Engine::Current()->SendApplicationPause(true);
        eng::Engine::Current()->SendApplicationPause(false);
        Step(5);
        NCMBEventManager* backend = NCMBEventManager::Instance();
        ASSERT_TRUE(backend->ErrorLogCheckActive());
        EXPECT_EQ(backend->ErrorWindow()->WindowType(), NCMBEventManager::OFFLINE_NETWORK_ERROR);
        const eng::Image frame = tarn::test::Picture(file);
        ASSERT_TRUE(frame.valid());
        // The frame fills the middle; the filter darkens the edges.
        EXPECT_GT(FrameShare(frame, 540 / 2 + 60, 340, 620), 0.5f);
        const eng::Color32 edge = At(frame, 20, 20);
        EXPECT_LT(int(edge.r) + edge.g + edge.b, 3 * 140) << "the filter dims the title behind";
        // OK answers and the title is free again.
        backend->ErrorWindow()->closeDialog();
        Step(2);
        EXPECT_FALSE(backend->ErrorLogCheckActive());
    }
};

TEST_F(NetworkErrorDialogView, AnUnreachableStoreShowsTheOfflineWindowInJapanese) {
    if (IsSkipped()) return;
    Show("ja", "network_error_jp.png");
}

TEST_F(NetworkErrorDialogView, AnUnreachableStoreShowsTheOfflineWindowInEnglish) {
    if (IsSkipped()) return;
    Show("en", "network_error_en.png");
}

}  // namespace
