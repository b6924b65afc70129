/*
 * Drives the slider, input field, scroll view and button with simulated touches and typing, and
 * checks the values, events and positions that come out. Input goes through the feed, which
 * delivers it at the start of the next frame, so the tests queue an action and then Step. The
 * fixtures place elements in canvas units around the centre, while touches are given in screen
 * pixels from the lower left corner. With a scale of 1 the two differ only by the offset (640,
 * 360). The scrolling fixture builds on the general one and adds a list longer than its viewport.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::ui::RectTransform;

// A 1280 x 720 screen and a canvas of constant scale 1: canvas point (0, 0) is screen (640, 360).
class Controls : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    }
    // A child of the canvas (or of parent) of that size at that anchored position.
    GameObject* Element(const std::string& name, Vector2 size, Vector2 pos = {},
                        GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, (parent ? parent : canvas->gameObject())->transform());
        auto* rt = RectTransform::Of(go);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return go;
    }
    // Press and release go into separate frames. Queued together they would both arrive in one
    // input phase, and no frame would see the touch held.
    void Tap(float x, float y) {
        feed->Down(0, x, y);
        Step();
        feed->Up(0);
        Step();
    }

    std::unique_ptr<tarn::test::TouchFeed> feed;
    eng::ui::Canvas* canvas = nullptr;
};

TEST_F(Controls, SliderFollowsTheTouchInWholeNumbers) {
    // 200 wide at the centre: screen x 540..740.
    auto* go = Element("Volume", {200, 20});
    go->AddComponent<eng::ui::Image>();
    auto* slider = go->AddComponent<eng::ui::Slider>();
    auto* handle = RectTransform::Of(Element("Handle", {20, 20}, {}, go));
    handle->set_anchorMin(Vector2(0, 0));
    handle->set_anchorMax(Vector2(0, 1));
    // The handle's parent is its track; here the slider itself.
    slider->set_handleRect(handle);
    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The value is the touch's share of the track times the maximum: (600 - 540) / 200 * 10 = 3.
    feed->Down(0, 600, 360);  // 60 of 200: 3
    Step();
    feed->Move(0, 655, 365);  // 115 of 200: 5.75, rounded to 6
    Step();
    // The handle is moved by its anchors: value 6 of 10 puts both x anchors at 0.6, and the y
    // anchors keep their 0 and 1.
    EXPECT_EQ(handle->anchorMin().x, 0.6f);
    EXPECT_EQ(handle->anchorMax(), Vector2(0.6f, 1));
    feed->Move(0, 900, 360);  // past the end: the maximum
    Step();
    feed->Up(0);
    Step();
    // One event per changed value; the release, which changes nothing, adds none.
    EXPECT_EQ(changes, (std::vector<float>{3, 6, 10}));
    EXPECT_EQ(slider->value(), 10);

    // Whole numbers must be off for the 2.5 below, a quarter of 0..10, to be kept as it is.
    slider->set_wholeNumbers(false);
    slider->set_value(-4);
    EXPECT_EQ(slider->value(), 0) << "held within min..max";
    slider->set_normalizedValue(0.25f);
    EXPECT_EQ(slider->value(), 2.5f);
    slider->set_interactable(false);
    // On an active slider this tap would give (700 - 540) / 200 * 10 = 8.
    Tap(700, 360);
    EXPECT_EQ(slider->value(), 2.5f);
}

TEST_F(Controls, InputFieldTypingWithLimitAndBackspace) {
    auto* go = Element("Name", {300, 40});
    go->AddComponent<eng::ui::Image>();
    auto* field = go->AddComponent<eng::ui::InputField>();
    auto* shown = Element("Text", {300, 40}, {}, go)->AddComponent<eng::ui::Text>();
    field->set_textComponent(shown);
    field->set_characterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Text typed without focus is dropped, not saved up: the field is still empty when the tap
    // focuses it.
    feed->Type("ignored");  // not focused yet
    Step();
    EXPECT_EQ(field->text(), "");
    Tap(640, 360);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(eng::ui::EventSystem::currentSelectedGameObject(), go);

    feed->Type("abcdefg");
    Step();
    EXPECT_EQ(field->text(), "abcde");
    feed->Key(eng::KeyCode::Backspace);
    // Two frames, because the feed sends the key's release one frame after its press.
    Step(2);
    EXPECT_EQ(field->text(), "abcd");
    // The limit counts 16-bit units: a kanji is one, a face emoji two (it would make six).
    feed->Type("\xF0\x9F\x98\x80");
    Step();
    EXPECT_EQ(field->text(), "abcd");
    // After the four letters there is room for one unit, so the first kanji is kept and the second
    // dropped. Text that is too long is cut, not refused as a whole.
    feed->Type("日本");
    Step();
    EXPECT_EQ(field->text(), "abcd日");
    EXPECT_EQ(shown->text(), "abcd日");
    feed->Type("\b");  // a backspace typed as text removes a whole character
    Step();
    EXPECT_EQ(field->text(), "abcd");
    // Return closes the edit and reports the final text once.
    feed->Key(eng::KeyCode::Return);
    Step(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));

    Tap(640, 360);
    // The field covers x 490..790 and y 340..380, so this tap lands outside it. The edit is
    // reported although the text did not change.
    Tap(100, 100);  // a press elsewhere ends the edit too
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Controls, InputFieldContentTypesFilterText) {
    struct Case {
        eng::ui::InputField::ContentType type;
        std::string typed, kept;
    };
    using T = eng::ui::InputField::ContentType;
    // A minus counts only at the front and a decimal point only once, so later ones vanish while
    // the digits after them stay: "1.5.2x" gives "1.52". A pin takes digits alone and keeps its
    // leading zero. The standard type leaves markup as typed.
    const Case kCases[] = {{T::IntegerNumber, "-12a3-", "-123"},
                           {T::DecimalNumber, "1.5.2x", "1.52"},
                           {T::Alphanumeric, "ab c_9!", "abc9"},
                           {T::Pin, "-07x", "07"},
                           {T::Standard, "<b>x</b>", "<b>x</b>"}};
    auto* field = Element("Field", {100, 30})->AddComponent<eng::ui::InputField>();
    for (const Case& c : kCases) {
        // The type is set before the text, so each string passes the filter of its own case. No
        // focus is needed, as the filter also works on text set from code.
        field->set_contentType(c.type);
        field->set_text(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    auto* shown = Element("Shown", {100, 30})->AddComponent<eng::ui::Text>();
    field->set_textComponent(shown);
    field->set_contentType(T::Password);
    field->set_text("pa日");
    // One star per character, not per byte: the kanji takes three bytes in UTF-8 but gives one
    // star.
    EXPECT_EQ(shown->text(), "***");
}

// A 200 x 300 viewport at the centre (screen y 210..510) holding a 200 x 900 list pinned at its top.
class Scrolling : public Controls {
  protected:
    void SetUp() override {
        Controls::SetUp();
        auto* view = Element("ScrollView", {200, 300});
        view->AddComponent<eng::ui::Image>();
        scroll = view->AddComponent<eng::ui::ScrollRect>();
        content = RectTransform::Of(Element("Content", {200, 900}, {}, view));
        // Anchors and pivot at the top middle make the anchored y the scroll offset: 0 shows the
        // top of the list, and 900 - 300 = 600 shows its end.
        content->set_anchorMin(Vector2(0.5f, 1));
        content->set_anchorMax(Vector2(0.5f, 1));
        content->set_pivot(Vector2(0.5f, 1));
        scroll->set_content(content);
        scroll->set_horizontal(false);
    }
    // Sends one move per frame in equal parts, the last landing exactly on toY. The number of
    // steps sets the speed: 260 to 360 in 2 steps is 50 pixels a frame, which the glide after the
    // release starts from.
    void Drag(float fromY, float toY, int steps) {
        feed->Down(0, 640, fromY);
        Step();
        for (int i = 1; i <= steps; ++i) {
            feed->Move(0, 640, fromY + (toY - fromY) * float(i) / float(steps));
            Step();
        }
        feed->Up(0);
        Step();
    }
    eng::ui::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(Scrolling, ClampedContentStopsAtItsEnds) {
    scroll->set_movementType(eng::ui::ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top of the list shows";
    Drag(250, 500, 5);  // up by 250
    EXPECT_GT(content->anchoredPosition().y, 249.0f);
    Drag(220, 500, 2);
    Drag(220, 500, 2);  // 810 more would pass the end: 900 - 300 = 600 is the most
    Step(60);           // and the glide after the release cannot pass it either
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    // The normalized position runs against the offset: 1 at the top of the list, 0 at its end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
    // Three drags of 280 make 840, more than the 600 there is to go back, so the clamp at the top
    // is tested too.
    Drag(300, 20, 1);
    Drag(300, 20, 1);
    Drag(300, 20, 1);
    Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    scroll->set_verticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 600 = 450.
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3) << "a quarter from the bottom end";
}

TEST_F(Scrolling, ReleasedContentGlidesAndSlows) {
    scroll->set_movementType(eng::ui::ScrollRect::MovementType::Clamped);
    Drag(260, 360, 2);  // 50 a frame
    // Read after the frame of the release, so the differences below come from the glide alone and
    // not from the finger.
    const float atRelease = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Step();
    const float first = content->anchoredPosition().y - atRelease;
    Step();
    const float second = content->anchoredPosition().y - atRelease - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first) << "each second keeps 13.5% of the speed";
    // The speed must come to exactly zero. Shrinking by a fixed share would only get ever closer
    // to it, so the remainder has to be cut off at some point. The check after the wait catches a
    // glide that never ends.
    RunUntil([&] { return scroll->velocity() == Vector2(); }, 10);
    EXPECT_EQ(scroll->velocity(), Vector2());
}

TEST_F(Scrolling, ElasticContentSpringsBack) {
    // The movement type is left at its default here, which lets the content leave its range. The
    // finger moves 100 down from offset 0, so the content has to end up between -100 and 0.
    Drag(400, 300, 2);  // pulled down past the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -100) << "an overstretched pull moves less than the finger";
    RunUntil([&] { return content->anchoredPosition().y > -0.5f; }, 2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(Scrolling, ButtonInTheListClicksOnATapAndNotOnADrag) {
    // Once the anchors are at the top of the list, the row's centre is 30 below that edge: screen
    // y 510 - 30 = 480, where the taps go.
    auto* row = Element("Row", {200, 60}, {0, -30}, content->gameObject());  // the list's first row
    RectTransform::Of(row)->set_anchorMin(Vector2(0.5f, 1));
    RectTransform::Of(row)->set_anchorMax(Vector2(0.5f, 1));
    row->AddComponent<eng::ui::Image>();
    auto* button = row->AddComponent<eng::ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(640, 480);
    EXPECT_EQ(clicks, 1);
    // The touch starts on the button and would count as a click if the list did not take it over.
    Drag(480, 540, 3);  // 60 px up: the list takes the touch
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, 0);
    button->set_interactable(false);
    Tap(640, 480);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
