// How many rivals each mode has and how they are dressed; the relocation spots; the rival's line.
#include <gtest/gtest.h>

#include <string>

#include "game/core/types/Tarn3Define.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/rivals/NPCInformation.h"
#include "game/rivals/NPCLine.h"
#include "game/rivals/NPCMoveManager.h"
#include "game/screen/NpcNameLabel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RivalsFixture.h"

namespace {

class RivalSetUp : public tarn::test::RivalsFixture {};

TEST_F(RivalSetUp, RivalCountsPerMode) {
    struct Case {
        const char* name;
        Status mode;
        int missionEntries;
        int rivals;
    };
    const Case kCases[] = {
        {"free fishing", Status::FreeFishing, 2, 0}, {"tutorial", Status::Tutorial, 2, 0},
        {"preview", Status::Preview, 2, 0},          {"mission of one", Status::Mission, 1, 1},
        {"mission of two", Status::Mission, 2, 2},   {"mission of three", Status::Mission, 3, 2},
        {"tournament", Status::Tournament, 0, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Record(c.mode, 8, 0, Weather::Sunny);
        std::vector<tarn::GameManager::NPCInformation> entries;
        for (int i = 0; i < c.missionEntries; ++i) entries.push_back({i, float(10 * i), 40.0f, 0.0f});
        for (auto& table : gm()->m_MissionInfo) table.rows[0].npcDataNum = entries;
        gm()->SetmissionInfo();
        gm()->GameStatus(c.mode);
        Enter();
        Step(2);
        EXPECT_EQ(tarn::NPCManager::Instance()->NpcNum(), c.rivals);
        const auto rivals = Rivals();
        ASSERT_EQ(int(rivals.size()), c.rivals);
        for (int i = 0; i < c.rivals; ++i) {
            EXPECT_EQ(rivals[size_t(i)]->Id, i);
            EXPECT_EQ(tarn::NPCManager::Instance()->getNpcObjectTop(i), rivals[size_t(i)]->m_NpcBoat.Get());
            EXPECT_NE(rivals[size_t(i)]->NameLabel(), nullptr);
        }
        EXPECT_EQ(tarn::NPCManager::Instance()->getNpcObjectTop(c.rivals), nullptr);
    }
}

TEST_F(RivalSetUp, ARivalIsAssembledWithEveryPartItAsksFor) {
    // Its lure's missing water body was an error line at every tournament and mission start.
    Record(Status::Tournament, 8, 0, Weather::Sunny);
    gm()->GameStatus(Status::Tournament);
    Enter();
    Step(2);
    ASSERT_EQ(int(Rivals().size()), 2);
    for (const auto& line : log->Lines())  // the outing's own capture, from its entry on
        EXPECT_EQ(line.text.find("is not found"), std::string::npos) << line.text;
}

TEST_F(RivalSetUp, AMissionRivalStartsAtItsEntryWithItsRowsLookAndName) {
    MissionSetUp m;
    m.entries = {{2, 12.0f, 35.0f, 90.0f}};
    Record(Status::Mission, 8, 0, Weather::Sunny);
    EnterMission(m, {Row(0), Row(0), Row(0)});
    tarn::NonPlayerCharacter* npc = Rivals().at(0);
    const eng::Transform* boat = npc->m_NpcBoat->transform();
    EXPECT_NEAR(boat->position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(boat->position().z, 35.0f, 1e-3f);
    EXPECT_NEAR(boat->eulerAngles().y, 90.0f, 1e-2f);
    // The course's row 2 (from the asset, read when the outing was built) named the label.
    EXPECT_FALSE(tarn::NpcNameLabel::Text(npc->NameLabel()).empty());
    ASSERT_NE(npc->Face(), nullptr);
}

TEST_F(RivalSetUp, TheNameLabelShowsUnderTheBoatCameraInViewAndNear) {
    struct Case {
        float x, z;
        bool shown;
    };
    // The angler at the origin faces the bow, along -z: 20 m ahead in view; 40 m ahead too far; astern
    // out of view.
    const Case kCases[] = {{0, -20, true}, {0, -40, false}, {0, 20, false}, {25, -5, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.z);
        MissionSetUp m;
        m.entries = {{0, c.x, c.z, 0.0f}};
        EnterMission(m, {Row(0)});
        Step();
        tarn::NonPlayerCharacter* npc = Rivals().at(0);
        ASSERT_NE(npc->NameLabel(), nullptr);
        EXPECT_EQ(npc->NameLabel()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(npc->NameLabel()->transform()->position().y,
                        npc->mCurrentPlayerModel->transform()->position().y + 2.0f, 1e-3f);
        }
    }
}

TEST_F(RivalSetUp, AVersusOutingFindsEveryPictureOfItsCatchIcons) {
    EnterMission({}, {Row(0)});
    auto* icons = tarn::NpcGetFishIconGUI::Instance();
    ASSERT_NE(icons->animationIcon.Get(), nullptr);
    EXPECT_EQ(icons->animationIcon->CurrentSpriteName().value_or(""), "icon_fishanime00");
    EXPECT_EQ(log->Count("has no sprite"), 0u) << Dump();
}

// The spots of a course set by the test: spot i at x = i, z = `z[i]`.
std::shared_ptr<tarn::NPCMovePosTbl::Courses> RivalSpots(const std::vector<float>& z) {
    auto courses = std::make_shared<tarn::NPCMovePosTbl::Courses>();
    courses->ReadMissing();
    for (auto& course : courses->courses)
        for (size_t i = 0; i < z.size(); ++i) course.m_NPCMovePos[i].mPos = eng::Vector3(float(i), 0, z[i]);
    return courses;
}

TEST_F(RivalSetUp, ASpotOutOfViewAndFreeOrTheOneChosenLast) {
    MissionSetUp m;
    m.entries = {{0, 0, -30, 180}, {0, 20, -30, 180}};
    EnterMission(m, {Row(0)});
    auto* moves = tarn::NPCMoveManager::Instance();
    // Spots 0 and 1 lie astern of the angler, the other eighteen ahead of it (in view).
    std::vector<float> z(20, -50.0f);
    z[0] = z[1] = 50.0f;
    moves->SetUpSpots(RivalSpots(z));
    moves->GetMovePos(0);
    const int first = moves->indexNum();
    ASSERT_TRUE(first == 0 || first == 1)
        << first << " player " << tarn::PlayerManager::Instance()->Player()->transform()->forward().z;
    EXPECT_EQ(moves->UsedBy(first), 0);
    moves->GetMovePos(1);
    const int second = moves->indexNum();
    EXPECT_EQ(second, 1 - first);
    EXPECT_EQ(moves->UsedBy(second), 1);
    // Rival 0 asks again: its own spot does not count as free and the other is held, so after its
    // hundred draws it gets the spot chosen last, rival 1's, and keeps its own hold.
    eng::Transform* spot = moves->GetMovePos(0);
    EXPECT_EQ(moves->indexNum(), second);
    EXPECT_NEAR(spot->position().x, float(second), 1e-4f);
    EXPECT_EQ(moves->UsedBy(first), 0);
    EXPECT_EQ(moves->UsedBy(second), 1);
}

class RivalLine : public tarn::test::EngineFixture {};

TEST_F(RivalLine, TheSagByMode) {
    // The rod tip at the origin and the lure 6 m ahead: point i lies at 6 i / 30 m along the line,
    // lifted by the sag times sin(i 90 / 20) up to point 20 and sin((30 - i) 90 / 10) after it.
    struct Case {
        tarn::LineMode mode;
        float sagBefore;
        float sagAt20;
    };
    const Case kCases[] = {
        {tarn::LineMode::Wait, -1.0f, 0.5f},      {tarn::LineMode::Wall, 0.0f, 0.5f},
        {tarn::LineMode::Ritriave, 0.3f, 0.0f},   {tarn::LineMode::Ritriave, -1.2f, -1.2f},
        {tarn::LineMode::Ritriave, -3.0f, -2.0f}, {tarn::LineMode::LandingDemo, -1.0f, 0.0f},
        {tarn::LineMode::Casting, -0.7f, -0.7f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        SCOPED_TRACE(c.sagBefore);
        eng::GameObject* rod = eng::GameObject::Create("RivalLineTip");
        eng::GameObject* lure = eng::GameObject::Create("RivalLineLure");
        lure->transform()->set_position({0, 0, 6});
        auto* info = lure->AddComponent<tarn::NPCInformation>();
        lure->AddComponent<eng::LineRenderer>();
        auto* line = lure->AddComponent<tarn::NPCLine>();
        line->m_NPCInformation = info;
        line->_RodTip = rod;
        info->LineInfo().mode = c.mode;
        info->LineInfo().hari = eng::Vector3(0, c.sagBefore, 0);
        Step();
        const auto& p = line->LinePos();
        EXPECT_NEAR(p[20].y, c.sagAt20, 1e-4f);
        EXPECT_NEAR(p[20].z, 4.0f, 1e-4f);
        EXPECT_NEAR(p[10].y, c.sagAt20 * std::sin(45.0f * eng::Mathf::Deg2Rad), 1e-4f);
        EXPECT_NEAR(p[25].y, c.sagAt20 * std::sin(45.0f * eng::Mathf::Deg2Rad), 1e-4f);
        EXPECT_EQ(p[0], eng::Vector3());
        EXPECT_EQ(p[29], eng::Vector3(0, 0, 6));
        eng::Destroy(rod);
        eng::Destroy(lure);
    }
}

}  // namespace
