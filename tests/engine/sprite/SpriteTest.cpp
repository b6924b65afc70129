/*
 * Checks the sprite components and the collections behind them: loading from JSON, choosing an
 * image by name, the creation hook, drawn bounds, clip playback and text. A test creates objects
 * on the fixture's engine, attaches a component whose image comes from a SpriteCollection, and
 * reads back the name, size or log line that results. Clips advance when a test calls Step, which
 * counts as 1/30 s in the playback test. The creation hook is shared by the whole Sprite class, so
 * the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sprite/AnimatedSprite.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "engine/sprite/TiledSprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

nlohmann::json ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TARN_TEST_FIXTURES) + "/sprites/" + name);
    // A file that is missing or is not valid JSON makes parse throw, so the test ends with an
    // exception and not with an empty object.
    return nlohmann::json::parse(in);
}

class Sprites : public tarn::test::EngineFixture {
  protected:
    void TearDown() override {
        // The hook installed by the creation test captures that test's local vector by reference.
        // It has to go before the base class tears the engine down, or a sprite created later
        // would call into a dead stack frame.
        eng::Sprite::SetAwakeHook(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(Sprites, ShippedCollectionLoadsWhole) {
    eng::LogCapture log;
    auto common = eng::SpriteCollection::Load("Common");
    ASSERT_TRUE(common);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const eng::SpriteDefinition* fast = common->GetSprite(common->GetSpriteIdByName("button_action_fast"));
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->size, Vector2(112, 112));
    EXPECT_EQ(fast->look.label, "FAST");
    // The digits run from num_a_0 to num_a_9. An unknown name gives the id -1, which is why the
    // loop below tests for 0 or more.
    EXPECT_EQ(common->GetSpriteIdByName("num_a_10"), -1);
    for (int d = 0; d < 10; ++d) EXPECT_GE(common->GetSpriteIdByName("num_a_" + std::to_string(d)), 0) << d;
    EXPECT_EQ(eng::SpriteCollection::Load("Common"), common) << "loaded once per engine";
    EXPECT_EQ(eng::SpriteCollection::Load("NoSuchCollection"), nullptr);
}

// The log counts account for each rejected entry: four have no usable name, size or colour, and
// one repeats a name. With the two survivors that makes seven entries read.
TEST_F(Sprites, DamagedEntriesAreSkippedAndTheRestLoads) {
    eng::LogCapture log;
    auto c = eng::SpriteCollection::FromJson(ReadFixture("Damaged.json"), "Damaged");
    ASSERT_TRUE(c);
    // ok_a and ok_b survive; no_size, zero_size, bad_colour, the nameless one and the second ok_a do not.
    EXPECT_EQ(c->Count(), 2);
    EXPECT_EQ(c->GetSprite(c->GetSpriteIdByName("ok_a"))->size, Vector2(10, 20))
        << "the first of two names is kept";
    // The alpha is a byte over 255, so 128 gives about 0.502 and not 0.5.
    EXPECT_EQ(c->GetSprite(0)->look.fill, eng::Color(1, 0, 0, 128.0f / 255.0f));
    const eng::SpriteDefinition* b = c->GetSprite(c->GetSpriteIdByName("ok_b"));
    EXPECT_EQ(b->sliceLeft, 2);
    EXPECT_EQ(b->sliceBottom, 5);
    EXPECT_EQ(log.Count("is not a sprite"), 4u);
    EXPECT_EQ(log.Count("appears twice"), 1u);
    ASSERT_EQ(c->Clips().size(), 1u);
    EXPECT_EQ(c->Clips()[0].name, "good");
    EXPECT_EQ(log.Count("clip is malformed"), 2u);
    // A root that is an array gives no collection at all, unlike a damaged entry, which costs only
    // itself.
    EXPECT_EQ(eng::SpriteCollection::FromJson(nlohmann::json::array(), "Empty"), nullptr);
}

TEST_F(Sprites, SetByNameAndMissingNameKeepsTheImage) {
    auto* s = GameObject::Create("Icon")->AddComponent<eng::Sprite>("Common", "e_star_on");
    ASSERT_TRUE(s->CurrentSpriteName());
    EXPECT_EQ(*s->CurrentSpriteName(), "e_star_on");
    EXPECT_TRUE(s->SetSprite("e_star_off"));
    EXPECT_EQ(*s->CurrentSpriteName(), "e_star_off");

    eng::LogCapture log;
    // A failed SetSprite returns false, logs the object, collection and sprite names, and leaves
    // the image shown before in place.
    EXPECT_FALSE(s->SetSprite("e_star_gold"));
    EXPECT_EQ(*s->CurrentSpriteName(), "e_star_off");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Icon: collection Common has no sprite \"e_star_gold\""));
}

TEST_F(Sprites, ReadingTheNameWithoutAnImageFails) {
    auto* bare = GameObject::Create("Bare")->AddComponent<eng::Sprite>();
    EXPECT_FALSE(bare->CurrentSpriteName().has_value());
    EXPECT_EQ(bare->CurrentSprite(), nullptr);
    eng::LogCapture log;
    EXPECT_FALSE(bare->SetSprite("e_star_on")) << "no collection to look in";
    EXPECT_FALSE(bare->CurrentSpriteName().has_value());
    // A bad name given at creation still yields a component, but one without an image, just like
    // the bare sprite above.
    auto* unknown = GameObject::Create("Unknown")->AddComponent<eng::Sprite>("Common", "not_there");
    EXPECT_FALSE(unknown->CurrentSpriteName().has_value());
    EXPECT_TRUE(log.Contains("\"not_there\""));
}

TEST_F(Sprites, CreationHookRunsLastOnPlainAndAnimatedSpritesOnly) {
    struct Seen {
        std::string object;
        std::string sprite;
    };
    std::vector<Seen> seen;
    eng::Sprite::SetAwakeHook([&](eng::Sprite* s) {
        // The name is recorded before the swap below, so the list holds the "_jp" name while the
        // sprite itself ends on "_en".
        seen.push_back({s->gameObject()->name(), s->CurrentSpriteName().value_or("(none)")});
        // What the language swap does: the English twin of a "_jp" image.
        const std::string name = s->CurrentSpriteName().value_or("");
        // The length test comes first because size() is unsigned: for a two-letter name, size() -
        // 3 would wrap round to a huge position and compare would throw.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "_jp") == 0)
            s->SetSprite(name.substr(0, name.size() - 3) + "_en");
    });
    auto* plain = GameObject::Create("Plain")->AddComponent<eng::Sprite>("Common", "tu_title_01_jp");
    GameObject::Create("Clipped")->AddComponent<eng::ClippedSprite>("Common", "tu_title_02_jp");
    GameObject::Create("Sliced")->AddComponent<eng::SlicedSprite>("Common", "window_frame");
    GameObject::Create("Tiled")->AddComponent<eng::TiledSprite>("Common", "volume_bar");
    eng::AnimatedSprite* fish = nullptr;
    {
        // A scene's sprites are complete (clip and all) before their creation step runs.
        eng::BuildScope scope;
        fish = GameObject::Create("Fish")->AddComponent<eng::AnimatedSprite>("Common", "e_star_on");
        fish->set_defaultClip("fish_swim");
        fish->set_playAutomatically(true);
    }
    // Five sprites were created but the hook ran for two: the clipped, sliced and tiled ones do
    // not call it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].object, "Plain");
    EXPECT_EQ(seen[0].sprite, "tu_title_01_jp");
    EXPECT_EQ(*plain->CurrentSpriteName(), "tu_title_01_en");
    EXPECT_EQ(seen[1].object, "Fish");
    EXPECT_EQ(seen[1].sprite, "icon_fishanime00") << "the clip's first frame is shown before the hook";
    EXPECT_TRUE(fish->IsPlaying("fish_swim"));
}

TEST_F(Sprites, OwnScaleIsIndependentOfTheTransformScale) {
    auto* go = GameObject::Create("Panel");
    auto* s = go->AddComponent<eng::Sprite>("Common", "button_weighin_en");  // 200 x 72
    go->transform()->set_localScale(Vector3(2, 2, 1));
    s->set_scale(Vector3(3, 0.5f, 1));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    // 200 x 3 = 600 and 72 x 0.5 = 36; the transform's scale of 2 is left out here.
    EXPECT_EQ(s->GetBounds().size, Vector3(600, 36, 0)) << "bounds carry the sprite's scale only";
    go->transform()->set_position(Vector3(10, 20, 0));
    const eng::Rect world = s->WorldRect();
    // The transform's 2 now joins in: 600 x 2 = 1200 and 36 x 2 = 72.
    EXPECT_EQ(world.size(), Vector2(1200, 72)) << "on screen both scales multiply";
    EXPECT_EQ(world.center(), Vector2(10, 20));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    EXPECT_EQ(s->scale(), Vector3(3, 0.5f, 1));
}

TEST_F(Sprites, VariantsReportTheirDrawnArea) {
    auto* clipped = GameObject::Create("C")->AddComponent<eng::ClippedSprite>("Common", "button_weighin_en");
    // The rectangle is in fractions of the image. Width 0.5 keeps 100 of 200; height 2 is cut to 1
    // and keeps the full 72. The image spans -100 to 100 about its centre, so the kept half spans
    // -100 to 0 and is centred at -50.
    clipped->set_clipRect(eng::Rect(0, 0, 0.5f, 2.0f));  // clamped to the image
    EXPECT_EQ(clipped->GetUntrimmedBounds().size, Vector3(200, 72, 0));
    EXPECT_EQ(clipped->GetBounds().size, Vector3(100, 72, 0));
    EXPECT_EQ(clipped->GetBounds().center, Vector3(-50, 0, 0)) << "the left half stays where it was drawn";
    auto* sliced = GameObject::Create("S")->AddComponent<eng::SlicedSprite>("Common", "window_frame");
    EXPECT_EQ(sliced->dimensions(), Vector2(96, 96));
    sliced->set_dimensions(Vector2(400, 250));
    EXPECT_EQ(sliced->GetBounds().size, Vector3(400, 250, 0));
    // The border belongs to the sprite's definition, so resizing to 400 x 250 leaves it at 24.
    EXPECT_EQ(sliced->CurrentSprite()->sliceLeft, 24);
}

TEST_F(Sprites, AnimatedSpriteStepsThroughItsClip) {
    auto* fish = GameObject::Create("Fish")->AddComponent<eng::AnimatedSprite>("Common", "e_star_on");
    ASSERT_TRUE(fish->Play("fish_swim"));  // 5 frames at 8 per second, looping
    // t = 16/30 s: 4.27 frames in, frame 4; t = 20/30 s: 5.33 frames, back to frame 0.
    Step(16);
    EXPECT_EQ(*fish->CurrentSpriteName(), "icon_fishanime04");
    Step(4);
    EXPECT_EQ(*fish->CurrentSpriteName(), "icon_fishanime00");
    eng::LogCapture log;
    // An unknown clip is refused without stopping the one that is running.
    EXPECT_FALSE(fish->Play("fish_fly"));
    EXPECT_TRUE(fish->IsPlaying("fish_swim"));

    // A two-frame clip at 10 frames per second lasts 0.2 s, so four steps stop inside the second
    // frame and seven go past the end. A clip that wraps "once" then reports completion a single
    // time and keeps its last frame on show.
    auto once = eng::SpriteCollection::FromJson(
        nlohmann::json::parse(R"({"sprites": [{"name": "a", "size": [1, 1]}, {"name": "b", "size": [1, 1]}],
                                  "clips": [{"name": "pop", "fps": 10, "wrap": "once", "frames": ["a", "b"]}]})"),
        "Once");
    auto* pop = GameObject::Create("Pop")->AddComponent<eng::AnimatedSprite>(once, "a");
    int completed = 0;
    pop->SetCompletedHandler([&](eng::AnimatedSprite*) { ++completed; });
    pop->Play("pop");
    Step(4);  // 0.133 s: frame 1 showing, its 0.1 s not over
    EXPECT_EQ(*pop->CurrentSpriteName(), "b");
    EXPECT_EQ(completed, 0);
    Step(3);  // 0.233 s: past the last frame
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pop->Playing());
    EXPECT_EQ(*pop->CurrentSpriteName(), "b");
}

TEST_F(Sprites, SpriteTextShowsOnCommitOrAtTheLateStep) {
    auto* label = GameObject::Create("Label")->AddComponent<eng::SpriteText>();
    // set_text does not touch what is displayed. The change appears at Commit, or at the end of
    // the next Step if nobody commits.
    label->set_text("Level 3 opened!");
    EXPECT_EQ(label->displayedText(), "");
    label->Commit();
    EXPECT_EQ(label->displayedText(), "Level 3 opened!");
    label->set_text("<color=red>Bob</color>");
    Step();
    EXPECT_EQ(label->displayedText(), "<color=red>Bob</color>") << "plain text: markup is shown as typed";
    // In UTF-8 the four characters kept below take 10 bytes, three for each kana and one for the
    // digit. A cut after four bytes would split the second character.
    label->set_maxChars(4);
    label->set_text("レベル3がオープン");
    label->Commit();
    EXPECT_EQ(label->displayedText(), "レベル3") << "cut by characters, not bytes";
    label->SetColor(eng::Color(1, 1, 1, 0.25f));
    EXPECT_EQ(label->color().a, 0.25f);
}

}  // namespace
