/*
 * Checks how a row of digit sprites shows a number, and how the pieces of a sprite sentence are
 * set side by side. The counter tests build a row, give it a value and read back the image of each
 * place or that it is hidden, so a wrong digit and a place wrongly left on both show up. Several
 * tests give the same row one value after another, because what an earlier value left behind must
 * not remain. Positions are checked for centred digits and for the sentence pieces.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/screen/NumberCounter.h"
#include "game/screen/StringSprite.h"
#include "tests/game/screen/ToolkitFixture.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using tarn::NumberCounter;
using Names = std::vector<std::string>;

class NumberCounters : public tarn::test::ToolkitFixture {
  protected:
    // A row of `places` digits 30 apart around x = 0 at y = 5, each showing "num_b_0".
    NumberCounter* Counter(NumberCounter::Type align, int places = 3) {
        GameObject* row = GameObject::Create("counter");
        NumberCounter* counter;
        {
            // The scope stays open until the prefix, the alignment and the digits are in place,
            // and closes before the counter is handed to a test.
            eng::BuildScope scope;
            counter = row->AddComponent<NumberCounter>();
            counter->baseSpriteName = "num_b_";
            counter->align = align;
            for (int i = 0; i < places; ++i) {
                GameObject* place = GameObject::Create("digit" + std::to_string(i), row->transform());
                // Three places land at x -30, 0 and 30, four at -45, -15, 15 and 45. The row's
                // middle is 0 for any count.
                place->transform()->set_localPosition(
                    Vector3(30.0f * float(i) - 15.0f * float(places - 1), 5, 0));
                // Added from left to right, so index 0 is the highest place and the last index the
                // ones.
                counter->numbers.push_back(place->AddComponent<eng::Sprite>(Collection(), "num_b_0"));
            }
        }
        return counter;
    }
    // What each place shows: its image, or "hidden".
    static Names Shown(const NumberCounter* counter) {
        Names out;
        for (const auto& place : counter->numbers) {
            // The cast holds because Counter puts nothing but eng::Sprite into the list.
            const eng::Sprite* s = static_cast<const eng::Sprite*>(place.Get());
            // A place can be hidden by switching off its object or just its renderer; either
            // counts as hidden.
            const bool visible = s->gameObject()->activeSelf() && s->rendererEnabled();
            out.push_back(visible ? s->CurrentSpriteName().value_or("?") : "hidden");
        }
        return out;
    }
};

TEST_F(NumberCounters, DigitsByAlignment) {
    using T = NumberCounter::Type;
    struct Case {
        int value;
        T align;
        Names shown;
    };
    const std::string h = "hidden";
    // With 42 in three places, right alignment hides the first place, zero alignment fills it with
    // a 0, and left alignment starts at the first place and hides the last. Zero itself still
    // shows one digit, and the 0 in 305 or 90 is a digit of the number and never hidden.
    const Case kCases[] = {
        {7, T::RightAligned, {h, h, "num_b_7"}},
        {42, T::RightAligned, {h, "num_b_4", "num_b_2"}},
        {305, T::RightAligned, {"num_b_3", "num_b_0", "num_b_5"}},
        {0, T::RightAligned, {h, h, "num_b_0"}},
        {7, T::ZeroAligned, {"num_b_0", "num_b_0", "num_b_7"}},
        {42, T::ZeroAligned, {"num_b_0", "num_b_4", "num_b_2"}},
        {305, T::ZeroAligned, {"num_b_3", "num_b_0", "num_b_5"}},
        {0, T::ZeroAligned, {"num_b_0", "num_b_0", "num_b_0"}},
        {7, T::LeftAligned, {"num_b_7", h, h}},
        {42, T::LeftAligned, {"num_b_4", "num_b_2", h}},
        {305, T::LeftAligned, {"num_b_3", "num_b_0", "num_b_5"}},
        {0, T::LeftAligned, {"num_b_0", h, h}},
        {90, T::LeftAligned, {"num_b_9", "num_b_0", h}},
    };
    for (const Case& c : kCases) {
        NumberCounter* counter = Counter(c.align);
        counter->SetNum(c.value);
        EXPECT_EQ(Shown(counter), c.shown) << c.value << " align " << int(c.align);
        EXPECT_EQ(counter->NowNum(), c.value);
        eng::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(NumberCounters, AShorterNumberAfterALongerOneHidesTheLeadingPlacesAgain) {
    NumberCounter* counter = Counter(NumberCounter::Type::RightAligned, 4);
    const struct {
        int value;
        Names shown;
    } kSteps[] = {
        {1250, {"num_b_1", "num_b_2", "num_b_5", "num_b_0"}},
        {3, {"hidden", "hidden", "hidden", "num_b_3"}},
        {10, {"hidden", "hidden", "num_b_1", "num_b_0"}},
    };
    for (const auto& s : kSteps) {
        counter->SetNum(s.value);
        EXPECT_EQ(Shown(counter), s.shown) << s.value;
    }
}

TEST_F(NumberCounters, RealValuesAreCutTowardZeroAtTheirDecimals) {
    struct Case {
        int decimals;
        float value;
        int shown;
    };
    // The value is scaled by ten for each decimal and the rest dropped: 3.456 at two decimals is
    // 345.6 and gives 345. For -0.05 at one decimal the scaled value is -0.5, which gives 0, where
    // rounding down would give -1.
    const Case kCases[] = {{2, 3.456f, 345}, {1, 2.5f, 25}, {1, -0.05f, 0}, {0, 9.99f, 9}};
    for (const Case& c : kCases) {
        NumberCounter* counter = Counter(NumberCounter::Type::RightAligned);
        // Set before the value, since SetNum does its scaling with it at the time of the call.
        counter->decimalPoint = c.decimals;
        counter->SetNum(c.value);
        EXPECT_EQ(counter->NowNum(), c.shown) << c.value;
        eng::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(NumberCounters, RankUpPrefixTakesTheLastEntryReachedAndStartsFromTheFirst) {
    NumberCounter* counter = Counter(NumberCounter::Type::RightAligned, 4);
    // Each entry pairs a prefix with the value from which it applies. The limit itself counts as
    // reached: 999 is drawn with the first set and 1000 with the second.
    counter->rankUpChangeFontName = {{"num_b_", 0}, {"num_r_", 1000}};
    counter->SetNum(999);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "num_b_9", "num_b_9", "num_b_9"}));
    counter->SetNum(1000);
    EXPECT_EQ(Shown(counter), (Names{"num_r_1", "num_r_0", "num_r_0", "num_r_0"}));
    EXPECT_EQ(counter->NowSpriteName(), "num_r_");
    // With one entry above the value, its prefix is still the starting one.
    counter->rankUpChangeFontName = {{"num_r_", 500}};
    counter->SetNum(12);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "hidden", "num_r_1", "num_r_2"}));
    // The infinity mark is always drawn from the base set.
    counter->SetInfinity();
    EXPECT_EQ(Shown(counter), (Names{"num_b_mugen", "hidden", "hidden", "hidden"}));
    // Takes a complete image name and adds no prefix, unlike the digits. Like the infinity mark it
    // uses the first place and hides the rest.
    counter->SetSpecial("num_r_7");
    EXPECT_EQ(Shown(counter), (Names{"num_r_7", "hidden", "hidden", "hidden"}));
}

// The line meter hides an unused hundreds place but keeps the tens, so 5 reads as 05. SetNum on
// the same zero-aligned row would fill the hundreds with a 0 as well.
TEST_F(NumberCounters, LineMeterShowsItsHundredsFromOneHundred) {
    NumberCounter* counter = Counter(NumberCounter::Type::ZeroAligned);
    counter->SetLineNum(99);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "num_b_9", "num_b_9"}));
    counter->SetLineNum(100);
    EXPECT_EQ(Shown(counter), (Names{"num_b_1", "num_b_0", "num_b_0"}));
    // Comes after 100 so that the hundreds place, now showing, has to be hidden again.
    counter->SetLineNum(5);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "num_b_0", "num_b_5"}));
}

TEST_F(NumberCounters, CentredDigitsSitAtAnEvenPitchAroundTheRowsMiddle) {
    struct Case {
        int value;
        std::vector<float> x;  // places 30 apart around 0; digits 20 wide; hidden places at the middle
    };
    // The digits stand at their own width of 20 and not at the places' 30. 42 is 40 wide and runs
    // from -20, which puts the centres at -10 and 10; 305 is 60 wide from -30, with centres at
    // -20, 0 and 20.
    const Case kCases[] = {{42, {0, -10, 10}}, {305, {-20, 0, 20}}, {7, {0, 0, 0}}};
    for (const Case& c : kCases) {
        NumberCounter* counter = Counter(NumberCounter::Type::CenterAligned);
        counter->SetNum(c.value);
        for (size_t i = 0; i < 3; ++i) {
            const Vector3 p = counter->numbers[i]->transform()->localPosition();
            EXPECT_NEAR(p.x, c.x[i], 1e-4f) << c.value << " place " << i;
            EXPECT_NEAR(p.y, 5, 1e-4f);
        }
        // After 42 the places stand at 0, -10 and 10, and the midpoint of the first and last would
        // now be 5. Taking the middle anew from the moved digits in that way would shift the row
        // at each call.
        counter->SetNum(c.value);  // the row's middle stays where it was
        EXPECT_NEAR(counter->numbers[2]->transform()->localPosition().x, c.x[2], 1e-4f) << c.value;
        eng::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(NumberCounters, ShowingTheRowAgainHidesThePlacesAboveTheNumber) {
    NumberCounter* counter = Counter(NumberCounter::Type::RightAligned);
    counter->SetNum(42);
    counter->SetActive(false);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "hidden", "hidden"}));
    // Switching the row on must not simply show every place, or the unused hundreds would appear
    // in front of 42.
    counter->SetActive(true);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "num_b_4", "num_b_2"}));
}

TEST_F(NumberCounters, ValuesBeyondTheRowAreHeldAtItsEndsWithALogLine) {
    NumberCounter* counter = Counter(NumberCounter::Type::RightAligned);
    eng::LogCapture log;
    // Three places hold 999 at most, so that is what is shown for 1234, and a negative value is
    // shown as 0. Each of the two values leaves one log line.
    counter->SetNum(1234);
    EXPECT_EQ(Shown(counter), (Names{"num_b_9", "num_b_9", "num_b_9"}));
    counter->SetNum(-5);
    EXPECT_EQ(Shown(counter), (Names{"hidden", "hidden", "num_b_0"}));
    EXPECT_EQ(log.Count("does not fit 3 places"), 2u);
}

class StringSprites : public tarn::test::ToolkitFixture {};

TEST_F(StringSprites, ShownPiecesCloseUpAroundTheirMark) {
    // Each image is named after its width, so the expected positions can be worked out from the
    // names.
    auto collection = eng::SpriteCollection::FromJson({{"sprites",
                                                        {{{"name", "w40"}, {"size", {40, 10}}},
                                                         {{"name", "w60"}, {"size", {60, 10}}},
                                                         {{"name", "w20"}, {"size", {20, 10}}}}}},
                                                      "Words");
    GameObject* line = GameObject::Create("line");
    auto* words = line->AddComponent<tarn::StringSprite>();
    tarn::StringSprite::StringSpriteData data;
    const char* names[] = {"w40", "w60", "w20"};
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = GameObject::Create(names[i], line->transform());
        // Each piece gets its own y, and a z unlike the mark's, so that taking either from the
        // mark would be noticed.
        piece->transform()->set_localPosition(Vector3(0, float(i), 3));
        data.descriptionLine.push_back(piece->AddComponent<eng::Sprite>(collection, names[i]));
    }
    GameObject* mark = GameObject::Create("mark", line->transform());
    // The mark gives the x around which the line is centred. Its y of 50 and z of 9 must not reach
    // the pieces.
    mark->transform()->set_localPosition(Vector3(100, 50, 9));
    data.descriptionLinePoint = mark->transform();
    // The local data still names the same sprites afterwards, so the loops below can switch and
    // measure the pieces through it.
    words->stringSpriteData.push_back(data);

    struct Case {
        int hiddenPiece;  // -1: none; 1 inactive; 2 renderer off
        std::vector<float> x;
    };
    // All shown: 120 wide from 100 − 60 = 40, centres 40 + 20, 80 + 30, 140 + 10. Without the middle
    // piece: 60 wide from 70. Without the last: 100 wide from 50. A piece left out stays where the
    // case before put it.
    const Case kCases[] = {{-1, {60, 110, 150}}, {1, {90, 110, 120}}, {2, {70, 120, 120}}};
    for (const Case& c : kCases) {
        // Undoes the hiding of the case before but not the positions. The expected x of a piece
        // left out therefore depends on the cases running in this order: the last piece keeps the
        // 120 that the second case gave it.
        for (auto& piece : data.descriptionLine) {
            piece->gameObject()->SetActive(true);
            piece->set_rendererEnabled(true);
        }
        // An inactive object and a renderer switched off are two ways to hide a piece, and either
        // must close the gap.
        if (c.hiddenPiece == 1) data.descriptionLine[1]->gameObject()->SetActive(false);
        if (c.hiddenPiece == 2) data.descriptionLine[2]->set_rendererEnabled(false);
        words->SetAligned();
        for (int i = 0; i < 3; ++i) {
            const Vector3 p = data.descriptionLine[size_t(i)]->transform()->localPosition();
            EXPECT_NEAR(p.x, c.x[size_t(i)], 1e-4f) << c.hiddenPiece << " piece " << i;
            EXPECT_EQ(p.y, float(i)) << "own y kept";
            EXPECT_EQ(p.z, 3.0f) << "own z kept";
        }
    }
}

}  // namespace
