// The guide's windows: the text picture follows the name given, the guide's picture is always the
// veteran, and the manager's calls reach it by name as animation events and buttons send them.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite/Sprite.h"
#include "game/hud/GuideWindowGUI.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class GuideWindowGUITest : public test::EngineFixture {
  protected:
    static eng::Sprite* GuideSprite(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<eng::Sprite>("Hud", "tu_filter");
    }
};

TEST_F(GuideWindowGUITest, TheTextFollowsTheNameAndTheIconIsAlwaysTheVeteran) {
    auto* window = eng::GameObject::Create("GuideWindow")->AddComponent<GuideWindowGUI>();
    window->guideText = GuideSprite("GuideText");
    window->guideIcon = GuideSprite("GuideIcon");
    window->SetGuideText("tu_window");
    EXPECT_EQ(window->guideText->CurrentSpriteName().value_or(""), "tu_window");
    window->SetGuideText();
    EXPECT_EQ(window->guideIcon->CurrentSpriteName().value_or(""), "gude_veteran");
    EXPECT_EQ(window->guideText->CurrentSpriteName().value_or(""), "tu_window");
}

TEST_F(GuideWindowGUITest, TheManagersCallsByNameShowTheTextAndTheVeteran) {
    GuideManager* guide = GuideManager::Instance();
    guide->guideText = GuideSprite("GuideText");
    guide->guideIcon = GuideSprite("GuideIcon");
    guide->gameObject()->SendMessage("SetGuideText", std::string("button_skip"));
    guide->gameObject()->SendMessage("SetGuideIcon", std::string("tu_arrow"));
    EXPECT_EQ(guide->guideText->CurrentSpriteName().value_or(""), "button_skip");
    EXPECT_EQ(guide->guideIcon->CurrentSpriteName().value_or(""), "gude_veteran");
    // A name the collection lacks keeps the picture.
    guide->SetGuideText("no_such_sprite");
    EXPECT_EQ(guide->guideText->CurrentSpriteName().value_or(""), "button_skip");
}

}  // namespace
}  // namespace tarn
