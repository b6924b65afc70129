// The menu scenes played by touch: the game's scenes with a touch feed, a tap on the middle of a
// shown button as a player gives it, and the child of a screen by its path.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/support/TapSupport.h"

namespace tarn::test {

class MenuFixture : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        feed = MakeFeed();
    }
    // How a press reaches the game: straight into the engine's input, unless a fixture hands it to
    // a front end of its own.
    virtual std::unique_ptr<TouchFeed> MakeFeed() { return std::make_unique<TouchFeed>(engine()); }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        GameSceneFixture::TearDown();
    }
    void Tap(eng::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "(none)");
        TapOn(*feed, engine(), go, 5);
    }
    // A touch on the middle of the screen.
    void TapScreen() {
        feed->Down(5, float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f);
        Step();
        feed->Up(5);
        Step();
    }
    // From the boot scene through a touch of the title to the main menu, as a returning player
    // arrives, the store answering between frames and the first visit's windows answered.
    void ReachMainMenu() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 2.0f));
        ASSERT_NO_FATAL_FAILURE(LeaveTitle());
        ASSERT_NO_FATAL_FAILURE(SettleInMainMenu());
    }
    // On the title, a returning player's touch once the store has answered.
    void LeaveTitle() {
        gm()->PlayerData().FirstStart(true);
        ASSERT_TRUE(SettleBackendInFrames(engine()));
        TapScreen();
    }
    // The main menu arrived, the store's answers in and the first visit's windows answered, each
    // answer's own calls answered before the next.
    void SettleInMainMenu() {
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        ASSERT_TRUE(SettleBackendInFrames(engine()));
        for (int i = 0; i < 10; ++i) {
            AnswerOnceADayWindow();
            SettleBackendInFrames(engine());
            Step();
        }
    }
    // Runs frames until `done`, the store answering in each; false after `seconds`.
    bool RunSettlingUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                SettleBackendInFrames(engine());
                return done();
            },
            seconds);
    }
    static eng::GameObject* Under(eng::GameObject* parent, const char* path) {
        eng::Transform* t = parent ? parent->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    std::unique_ptr<TouchFeed> feed;
};

}  // namespace tarn::test
