// A window's filter keeps the taps meant for the window from the screen under it, including the tap
// of the window's own close button lying over a button of that screen: whichever button handles the
// release first, the one behind never gets the press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/screen/TouchBlocker.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::SpriteButton;

class BlockerScreen : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    eng::Ref<GameObject> window;
    void TouchBehind() { calls.push_back("TouchBehind"); }
    void CloseWindow() {
        calls.push_back("CloseWindow");
        window->SetActive(false);
    }
    TARN_METHODS(BlockerScreen, TouchBehind, CloseWindow);
};

class TouchBlockers : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tarn::TouchBlocker::Install();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        screen = GameObject::Create("Screen")->AddComponent<BlockerScreen>();
    }
    void TearDown() override {
        SpriteButton::SetPressCheck(nullptr);
        feed.reset();
        EngineFixture::TearDown();
    }
    SpriteButton* MakeButton(const char* name, GameObject* parent, float z, const char* method) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->set_position({100, 0, z});
        go->AddComponent<eng::Sprite>("Common", "button_action_fast");
        go->AddComponent<eng::BoxCollider>()->set_size({112, 112, 1});
        auto* button = go->AddComponent<SpriteButton>();
        button->SetTarget(SpriteButton::Event::Pressed, screen->gameObject(), method);
        return button;
    }
    void Tap() {
        feed->Down(0, 740, 360);
        Step();
        feed->Up(0);
        Step();
    }
    std::unique_ptr<tarn::test::TouchFeed> feed;
    BlockerScreen* screen = nullptr;
};

TEST_F(TouchBlockers, TheTapThatClosesAWindowNeverReachesTheButtonBehind) {
    // Made in both orders: the release of the first-made button is handled first.
    for (const bool behindFirst : {true, false}) {
        SCOPED_TRACE(behindFirst ? "the button behind handles the release first" : "the window's first");
        screen->calls.clear();
        GameObject* window = GameObject::Create("Window");
        SpriteButton* behind = nullptr;
        if (behindFirst) behind = MakeButton("Behind", nullptr, -1.0f, "TouchBehind");
        GameObject* filter = GameObject::Create("Filter", window->transform());
        filter->transform()->set_position({0, 0, -2.0f});
        filter->AddComponent<tarn::TouchBlocker>();
        MakeButton("Close", window, -3.0f, "CloseWindow");
        if (!behindFirst) behind = MakeButton("Behind", nullptr, -1.0f, "TouchBehind");
        screen->window = window;
        Tap();
        EXPECT_EQ(screen->calls, std::vector<std::string>{"CloseWindow"});
        // The next tap, with the window gone, is the screen's.
        Tap();
        EXPECT_EQ(screen->calls, (std::vector<std::string>{"CloseWindow", "TouchBehind"}));
        eng::Destroy(window);
        eng::Destroy(behind->gameObject());
        Step();
    }
}

}  // namespace
