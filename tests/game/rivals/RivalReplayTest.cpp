// Tournament rivals replay other players' entries by the outing clock; every value of such an entry
// is checked before it indexes a table, builds a path or is drawn.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/rivals/RivalEntryCheck.h"
#include "game/screen/NpcNameLabel.h"
#include "tests/support/RivalsFixture.h"

namespace {

using State = tarn::NonPlayerCharacter::StateType;

class RivalReplay : public tarn::test::RivalsFixture {
  protected:
    static std::string BoatTexture(tarn::NonPlayerCharacter* npc) {
        eng::Transform* mesh = npc->m_NpcBoat->transform()->Find("Boat");
        auto* r = mesh ? mesh->gameObject()->GetComponent<eng::Renderer>() : nullptr;
        return r && r->sharedMaterial() ? r->sharedMaterial()->mainTexture() : std::string();
    }
};

TEST_F(RivalReplay, CatchesLandAtTheirMinuteOnConsecutiveCastsAndStopAtMinusOne) {
    // Rival 0: two catches at minute 2, then the end of its entry. Rival 1: one at minute 1 that is
    // shorter than the 40 cm keeper size: consumed, never reported.
    tarn::TournamentReplayData a = Entry({2, 2, -1, 3});
    tarn::TournamentReplayData b = Entry({1});
    b.playDataLength[0] = 1000;
    a.playDataLength[0] = a.playDataLength[1] = 4500;
    EnterTournament(a, b, 40.0f);
    SetFish(500.0f, 30.0f, 100.0f);
    auto rivals = Rivals();
    ASSERT_EQ(rivals.size(), 2u);
    RunGameMinutes(1.8f);
    EXPECT_EQ(rivals[0]->LandedReplayCount(), 0);
    EXPECT_EQ(rivals[1]->LandedReplayCount(), 1);
    bool castBetween = false;
    ASSERT_TRUE(RunUntil([&] { return rivals[0]->LandedReplayCount() == 1; }, 10.0f));
    ASSERT_TRUE(RunUntil(
        [&] {
            castBetween |= rivals[0]->State() == State::Casting;
            return rivals[0]->LandedReplayCount() == 2;
        },
        10.0f));
    EXPECT_TRUE(castBetween) << "the second catch of the same minute comes after a new cast";
    RunGameMinutes(3.0f);  // past minute 3: the -1 before it ends the replay
    EXPECT_EQ(rivals[0]->LandedReplayCount(), 2);
    auto* manager = tarn::NPCManager::Instance();
    EXPECT_EQ(manager->getFishNum(0), 2);
    EXPECT_EQ(manager->getFishNum(1), 0);
    EXPECT_FLOAT_EQ(manager->getTotalWeight(0), 1000.0f);  // 50000 hundredths of a gram, twice
    EXPECT_FLOAT_EQ(manager->getMaxLength(0), 45.0f);
}

TEST_F(RivalReplay, AnotherPlayersValuesAreCheckedBeforeUse) {
    // Rival 0's entry is hostile in every field; rival 1's is sound but for its stored size.
    tarn::TournamentReplayData a = Entry({1, 2}, "<b>Evil</b>\nName that is far too long");
    a.AvatarFace = 999;
    a.AvatarBody = -3;
    a.AvatarBoat = 77;
    a.playDataFishKind[0] = 40;
    tarn::TournamentReplayData b = Entry({1}, "Mika");
    b.AvatarFace = 19;
    b.AvatarBoat = 3;
    b.PlayFishSize[0] = 9;
    b.playDataWeight[0] = -500;
    EnterTournament(a, b);
    SetFish(500.0f, 30.0f, 100.0f);
    auto rivals = Rivals();
    ASSERT_EQ(rivals.size(), 2u);
    RunGameMinutes(2.5f);
    // A kind outside the game's kinds ends the replay before it reaches the fish table.
    EXPECT_EQ(rivals[0]->LandedReplayCount(), 0);
    // Plain text, line break dropped, twelve characters.
    EXPECT_EQ(tarn::NpcNameLabel::Text(rivals[0]->NameLabel()), "<b>Evil</b>N");
    EXPECT_EQ(tarn::NpcNameLabel::Text(rivals[1]->NameLabel()), "Mika");
    // A boat number outside the boats keeps the boat's own texture.
    EXPECT_EQ(BoatTexture(rivals[1]).find("boat_03") != std::string::npos, true) << BoatTexture(rivals[1]);
    EXPECT_EQ(BoatTexture(rivals[0]).find("boat_77"), std::string::npos);
    EXPECT_NE(BoatTexture(rivals[0]), BoatTexture(rivals[1]));
    // The face models came from rows the table has.
    ASSERT_NE(rivals[0]->Face(), nullptr);
    EXPECT_EQ(rivals[0]->Face()->name(), "tarn3_pl_face00");
    // A negative weight counts as 0; a stored size outside the classes gives way to the weight's.
    const auto& log = tarn::NPCManager::Instance()->GetFishList(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].weight, 0.0f);
    EXPECT_EQ(log[0].scale, 3);  // 0 g lies below Small's band
}

TEST(RivalEntryCheck, ValuesFromAnotherPlayersEntry) {
    struct Case {
        int value;
        int face, clothes, boat;
        bool kind;
    };
    const Case kCases[] = {{0, 0, 0, 0, true},     {5, 5, 5, 5, true},      {6, 6, 6, -1, true},
                           {12, 12, 12, -1, true}, {13, 13, 13, -1, false}, {19, 19, 19, -1, false},
                           {20, 0, 0, -1, false},  {998, 0, 0, -1, false},  {-1, 0, 0, -1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tarn::RivalEntryCheck::Face(c.value, 20), c.face);
        EXPECT_EQ(tarn::RivalEntryCheck::Clothes(c.value), c.clothes);
        EXPECT_EQ(tarn::RivalEntryCheck::Boat(c.value), c.boat);
        EXPECT_EQ(tarn::RivalEntryCheck::Kind(c.value), c.kind);
    }
    EXPECT_EQ(tarn::RivalEntryCheck::Face(10, 8), 0) << "a face the face table does not have";
    struct NameCase {
        std::string in, out;
    };
    const NameCase kNames[] = {
        {"Kenta", "Kenta"},
        {"", ""},
        {"a\tb\nc\x1b[31m", "abc[31m"},
        {"abcdefghijklmnop", "abcdefghijkl"},
        {"\xe3\x82\xb1\xe3\x83\xb3\xe3\x82\xbf",
         "\xe3\x82\xb1\xe3\x83\xb3\xe3\x82\xbf"},  // three kana kept whole
        {"ab\xe3\x82", "ab"},                      // a cut-off character dropped
        {"\xff"
         "x",
         "x"},
    };
    for (const NameCase& n : kNames) EXPECT_EQ(tarn::RivalEntryCheck::Name(n.in), n.out) << n.in;
}

}  // namespace
