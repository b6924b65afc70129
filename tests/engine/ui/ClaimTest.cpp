/*
 * Checks who gets a touch when canvas elements lie over a sprite button. The fixture stacks a 300
 * x 200 panel on a sprite button at the screen centre and counts the button's Down events, so a
 * count that stays put means the canvas took the touch. Touches are queued in the feed and reach
 * the engine in the input phase of the next Step, which is why a press or release is followed by
 * one. The tests then vary the panel, the canvas, its groups and what lies on top, and compare the
 * counter with the answers of EventSystem.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::ui::RectTransform;

// A sprite button in the middle of the screen and a canvas panel over it.
class Claims : public tarn::test::EngineFixture {
  protected:
    // The base SetUp comes first because the feed hooks into the engine it provides. The panel,
    // centred on the 1280 x 720 screen, covers x 490..790 and y 260..460, so the press point (640,
    // 360) hits panel and sprite button alike.
    void SetUp() override {
        EngineFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        auto* go = GameObject::Create("SpriteButton");
        go->AddComponent<eng::Sprite>("Common", "button_action_fast");
        button = go->AddComponent<eng::SpriteButton>();
        button->AddHandler(eng::SpriteButton::Event::Down, [this](eng::SpriteButton*) { ++downs; });
        canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
        auto* panel = GameObject::Create("Panel", canvas->transform());
        RectTransform::Of(panel)->set_sizeDelta(Vector2(300, 200));
        image = panel->AddComponent<eng::ui::Image>();
    }
    void Press() {
        feed->Down(0, 640, 360);
        Step();
    }
    void Release() {
        feed->Up(0);
        Step();
    }

    // The engine's input hook holds a pointer to this feed, so it has to stay alive as long as
    // frames run.
    std::unique_ptr<tarn::test::TouchFeed> feed;
    eng::SpriteButton* button = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    eng::ui::Image* image = nullptr;
    // Adds up over the whole test and is not reset by Release, so later checks expect the running
    // total.
    int downs = 0;
};

TEST_F(Claims, CanvasElementTakesTheTouchBeforeTheSpriteButtonUnderIt) {
    Press();
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(eng::ui::EventSystem::IsTouchClaimed(0));
    EXPECT_TRUE(eng::ui::EventSystem::IsPointerOverGameObject(0));
    // The claim belongs to the touch from its press to its release, whatever lies under it in the
    // meantime.
    feed->Move(0, 1200, 700);  // off the panel: still the canvas's touch
    Step();
    EXPECT_TRUE(eng::ui::EventSystem::IsPointerOverGameObject(0));
    Release();
    // One more frame after the one that delivers the release, so that the checks see the state
    // with no touch left. The pointer query then goes by where the mouse rests.
    Step();
    EXPECT_FALSE(eng::ui::EventSystem::IsTouchClaimed(0));
    EXPECT_FALSE(eng::ui::EventSystem::IsPointerOverGameObject(0))
        << "the mouse rests at (1200, 700), off the panel";
}

TEST_F(Claims, OnlyLiveGraphicsThatCatchTouchesClaim) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case kCases[] = {
        {"image that lets touches through", [this] { image->set_raycastTarget(false); }},
        {"disabled image", [this] { image->set_enabled(false); }},
        {"disabled canvas", [this] { canvas->set_enabled(false); }},
        {"inactive panel", [this] { image->gameObject()->SetActive(false); }},
        {"world-space canvas", [this] { canvas->set_renderMode(eng::ui::Canvas::RenderMode::WorldSpace); }},
    };
    int expected = 0;
    for (const Case& c : kCases) {
        // Each change lasts beyond its case, so everything a case may have altered is put back
        // first. Otherwise a later case could pass because of an earlier one.
        image->set_raycastTarget(true);
        image->set_enabled(true);
        image->gameObject()->SetActive(true);
        canvas->set_enabled(true);
        canvas->set_renderMode(eng::ui::Canvas::RenderMode::ScreenSpaceOverlay);
        c.change();
        Press();
        // The total must rise by exactly one per case: 1 after the first, 5 after the last.
        EXPECT_EQ(downs, ++expected) << c.what;
        Release();
    }
}

TEST_F(Claims, LabelsDoNotBlockAndTheTopmostElementComesFirst) {
    // With the panel out of the way, the caption is the one canvas element that could stop the
    // press.
    image->set_raycastTarget(false);
    auto* label = GameObject::Create("Caption", canvas->transform())->AddComponent<eng::ui::Text>();
    label->set_text("OK");
    Press();
    EXPECT_EQ(downs, 1) << "a caption over a sprite button leaves it pressable";
    Release();

    image->set_raycastTarget(true);
    auto* over = GameObject::Create("Dialog")->AddComponent<eng::ui::Canvas>();
    over->set_sortingOrder(5);
    auto* cover = GameObject::Create("Cover", over->transform())->AddComponent<eng::ui::Image>();
    RectTransform::Of(cover->gameObject())->set_sizeDelta(Vector2(50, 50));
    auto* top = GameObject::Create("Top", image->transform())->AddComponent<eng::ui::Image>();
    // The query needs no touch and no frame. Three hits also prove that the caption, still on the
    // canvas, is left out.
    const auto hits = eng::ui::EventSystem::RaycastAll(Vector2(640, 360));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], cover) << "the higher sorting order";
    EXPECT_EQ(hits[1], top) << "a child draws over its parent";
    EXPECT_EQ(hits[2], image);
}

TEST_F(Claims, CanvasGroupsSwitchTouchesAndControlsForASubtree) {
    auto* group = canvas->gameObject()->AddComponent<eng::ui::CanvasGroup>();
    auto* ok = image->gameObject()->AddComponent<eng::ui::Button>();
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    // The group sits on the canvas object, yet it governs the button on the panel below it.
    group->set_interactable(false);
    Press();
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0) << "a control that does not act still takes the touch";
    // Interactable is still off here. Letting touches through is a separate switch, and it alone
    // brings the sprite button back into play.
    group->set_blocksRaycasts(false);
    Press();
    Release();
    EXPECT_EQ(downs, 1) << "now touches pass through to the sprite button";
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
    group->set_alpha(0.5f);
    auto* inner = image->gameObject()->AddComponent<eng::ui::CanvasGroup>();
    inner->set_alpha(0.5f);
    // The alphas of nested groups multiply: 0.5 * 0.5 = 0.25, which a float holds exactly, so
    // plain equality will do.
    EXPECT_EQ(eng::ui::CanvasGroup::EffectiveAlpha(image->gameObject()), 0.25f);
    Press();
    Release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
