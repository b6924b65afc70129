// Sprite entries that show a part of an atlas picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sprite/SpriteCollection.h"

namespace {

TEST(SpriteAtlasTest, EntriesNameAPictureAndARect) {
    const auto c = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "icon", "size": [64, 32], "texture": "Texture/HUD/Icons", "rect": [128, 0, 64, 32]},
        {"name": "whole", "size": [16, 16], "texture": "Texture/HUD/Icons"},
        {"name": "plain", "size": [8, 8], "fill": "#ff0000"}]})"),
                                                   "Atlas");
    // Asserted, not expected: the lines below dereference the collection and index its sprites.
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Count(), 3);
    const eng::SpriteLook& icon = c->GetSprite(0)->look;
    EXPECT_EQ(icon.texture, "Texture/HUD/Icons");
    EXPECT_EQ(icon.rectX, 128);
    EXPECT_EQ(icon.rectY, 0);
    EXPECT_EQ(icon.rectWidth, 64);
    EXPECT_EQ(icon.rectHeight, 32);
    // A width of 0 stands for "no rect given". That is why an entry that spells out a width of 0
    // has to be refused, as the next test checks, and cannot be read as an empty part.
    EXPECT_EQ(c->GetSprite(1)->look.rectWidth, 0);  // the whole picture
    EXPECT_TRUE(c->GetSprite(2)->look.texture.empty());
}

// Five entries fail in five ways: a rect without a picture, three numbers in place of four, no
// width, a negative x and a texture that is not a string. A bad entry costs only itself, so the
// good one, sixth in the list, ends up at index 0.
TEST(SpriteAtlasTest, BadRectsAreSkippedWithALogLineEach) {
    eng::LogCapture log;
    const auto c = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "noPicture", "size": [8, 8], "rect": [0, 0, 8, 8]},
        {"name": "short", "size": [8, 8], "texture": "T", "rect": [0, 0, 8]},
        {"name": "empty", "size": [8, 8], "texture": "T", "rect": [0, 0, 0, 8]},
        {"name": "negative", "size": [8, 8], "texture": "T", "rect": [-1, 0, 8, 8]},
        {"name": "text", "size": [8, 8], "texture": 5},
        {"name": "good", "size": [8, 8], "texture": "T", "rect": [0, 0, 8, 8]}]})"),
                                                   "Atlas");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Count(), 1);
    EXPECT_EQ(c->GetSprite(0)->name, "good");
    // The text is the part the log lines share, so 5 means one line for each entry left out.
    EXPECT_EQ(log.Count("Sprite collection Atlas: entry"), 5u);
}

// A label's size is a share of the image's height: a third by default, what the entry gives else;
// a share outside (0, 1] makes the entry bad.
TEST(SpriteAtlasTest, LabelSizeIsAShareOfTheHeight) {
    eng::LogCapture log;
    const auto c = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "plain", "size": [28, 40], "label": "0"},
        {"name": "digit", "size": [28, 40], "label": "0", "labelSize": 0.8},
        {"name": "whole", "size": [28, 40], "label": "0", "labelSize": 1},
        {"name": "zero", "size": [28, 40], "label": "0", "labelSize": 0},
        {"name": "big", "size": [28, 40], "label": "0", "labelSize": 1.5},
        {"name": "text", "size": [28, 40], "label": "0", "labelSize": "large"}]})"),
                                                   "Digits");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Count(), 3);
    // With no labelSize the share is 0.32, so the label is 12.8 high in this 40 high image; 0.8
    // would make it 32.
    EXPECT_FLOAT_EQ(c->GetSprite(0)->look.labelSize, 0.32f);
    EXPECT_FLOAT_EQ(c->GetSprite(1)->look.labelSize, 0.8f);
    // The upper bound is included, and a whole number in the JSON is taken as well as a fraction.
    EXPECT_FLOAT_EQ(c->GetSprite(2)->look.labelSize, 1.0f);
    EXPECT_EQ(log.Count("Sprite collection Digits: entry"), 3u);
}

}  // namespace
