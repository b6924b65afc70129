// The screen check over a frame drawn for real: a text's name left on screen, a character no font
// has, a text past its panel or past the screen's edge and a button off the screen are each found
// once, naming the object; texts and buttons that fit, and a touch-anywhere area, pass.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/ScreenCheck.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

TEST(ScreenCheckKeys, ATextNameReadsAsAKeyAndShownTextsDoNot) {
    struct Case {
        const char* text;
        bool key;
    };
    const Case kCases[] = {
        {"common/ok", true},
        {"data_takeover/data_takeover_confirmation00", true},
        {"tutorial/step/text_03", true},
        {"OK", false},
        {"1/3", false},
        {"12:00/18:00", false},
        {"Lv1 → Lv2", false},
        {"http://example/x", false},
        {"a/b c", false},
        {"common/", false},
        {"", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(tarn::test::LooksLikeTextKey(c.text), c.key) << c.text;
}

class ScreenCheckView : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        canvas = BlackScreenCanvas();
        GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    }
    // Canvas (0, 0) is the middle of the 320 x 240 screen at scale 1.
    GameObject* Place(const char* name, GameObject* parent, Vector2 size, Vector2 at) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = eng::ui::RectTransform::Of(go);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(at);
        return go;
    }
    void Label(const char* name, GameObject* parent, const std::string& text, Vector2 size, Vector2 at) {
        auto* label = Place(name, parent, size, at)->AddComponent<eng::ui::Text>();
        label->set_text(text);
        label->set_fontSize(16);
        label->set_alignment(eng::TextAnchor::MiddleCenter);
    }
    // A shown button (its sprite drawn) or, without a sprite, an unseen touch area.
    void Button(const char* name, Vector3 at, Vector3 size, bool shown = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        if (shown) go->AddComponent<eng::Sprite>(sprites, "button");
        go->AddComponent<eng::BoxCollider>()->set_size(size);
        go->AddComponent<eng::SpriteButton>();
    }
    eng::ui::Canvas* canvas = nullptr;
    std::shared_ptr<const eng::SpriteCollection> sprites = eng::SpriteCollection::FromJson(
        nlohmann::json::parse(R"({"sprites": [{"name": "button", "size": [40, 20], "fill": "#2040c0"}]})"),
        "ScreenCheck");
};

TEST_F(ScreenCheckView, EachFaultIsFoundOnceAndWhatFitsPasses) {
    if (IsSkipped()) return;
    GameObject* panel = Place("Panel", canvas->gameObject(), {160, 80}, {0, 0});  // screen 80..240 x 80..160
    panel->AddComponent<eng::ui::Image>()->set_color(eng::Color(0.2f, 0.3f, 0.6f, 1));
    Label("Fits", panel, "OK", {120, 30}, {0, 20});
    Label("Spills", panel, "WIDE", {60, 30}, {90, -20});  // across the panel's right edge at x 240
    // A number beside its small icon is not in the icon; it is in the panel.
    GameObject* coin = Place("Coin", panel, {14, 14}, {-60, 28});
    coin->AddComponent<eng::ui::Image>()->set_color(eng::Color(0.9f, 0.7f, 0.1f, 1));
    Label("CoinNum", coin, "300", {30, 14}, {26, 0});
    Label("Key", panel, "common/ok_button", {150, 30}, {0, -20});
    Label("Tofu", panel, "A\xEF\xB7\x90", {60, 30}, {-40, 0});        // U+FDD0 is no character at all
    Label("Edge", canvas->gameObject(), "EDGE", {80, 30}, {0, 120});  // its middle on the top edge
    Button("OnScreen", Vector3(0, 0, 0), Vector3(40, 20, 1));
    Button("OffScreen", Vector3(1000, 0, 0), Vector3(40, 20, 1));
    Button("Anywhere", Vector3(0, 0, 0), Vector3(10000, 10000, 1));
    Button("TouchCover", Vector3(-1000, 0, 0), Vector3(2000, 2000, 1), false);
    Step(2);

    const std::vector<std::string> faults =
        tarn::test::CheckScreen(window().renderer()->layerReport(), kWidth, kHeight, {"Missing:Text/en/x"});
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    struct Expected {
        const char* start;
        const char* object;
    };
    const Expected kFaults[] = {
        {"text lookup failed: ", "Missing:Text/en/x"}, {"text outside its frame: ", "Canvas/Panel/Spills"},
        {"raw text key: ", "Canvas/Panel/Key"},        {"missing glyphs (1): ", "Canvas/Panel/Tofu"},
        {"text off the screen: ", "Canvas/Edge"},      {"button off the screen: ", "OffScreen"},
    };
    for (const Expected& e : kFaults) {
        int found = 0;
        for (const std::string& f : faults)
            found += f.rfind(e.start, 0) == 0 && f.find(e.object) != std::string::npos;
        EXPECT_EQ(found, 1) << e.start << e.object << " in:" << all;
    }
    EXPECT_EQ(faults.size(), std::size(kFaults)) << all;
}

}  // namespace
