// Fish generation at one fishing point, with scripted draws: counts, kinds, size classes, base
// positions, school depths and registered fish, worked out by hand from the rules.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishPlacement.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/GenerationProbability.h"
#include "game/fish/InitFishingPointExcelData.h"
#include "game/fish/InitFishingPointFishSizeExcelData.h"
#include "game/fish/SchoolController.h"
#include "game/outing/StageFlow.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn {
namespace {

using nlohmann::json;
using S = SchoolChild::SizeType;
using PT = SchoolController::PositionType;

// One row for every course and season of the fixture.
json Row() {
    return {{"mSpotFishNumProbabilityShallow", {0, 0, 0, 100}},
            {"mSpotFishNumProbabilityDeep", {100, 0, 0, 0}},
            {"mSpotFishNumProbabilityOther", {0, 0, 0, 100}},
            {"mSpotTargetFishKindNum", 2},
            {"mSpotFishKindNumProbability", {100, 0, 0}},
            {"mSpotTargetFishKind", {0, 2}},  // LargeMouthBass, BlueGill
            {"mSpotTargetProbability", {60, 40}},
            {"mSpotNonTargetFishNumProbabilityShallow", {30, 70, 100}},
            {"mSpotNonTargetFishNumProbabilityDeep", {30, 70, 100}},
            {"mSpotNonTargetFishNumProbabilityOther", {30, 70, 100}},
            {"mSpotNonTargetFishNumProbability", {50, 30, 20}},
            {"mSpotNonTargetFishNumProbability2", {0, 100, 0}},
            {"mSpotNonTargetFishKindNum", 2},
            {"mSpotNonTargetFishKind", {2, 0}},
            {"mSpotNonTargetProbability", {50, 50}}};
}

class FishGenerationTest : public test::FishFixture {
  protected:
    void SetUp() override {
        FishFixture::SetUp();
        ProvideRow(Row());
        json size = json::array();
        for (int k = 0; k < 12; ++k) {
            const bool gill = k == 2;
            for (float v : gill ? std::vector<float>{5, 15, 30, 50} : std::vector<float>{4, 16, 40, 40})
                size.push_back(v);
        }
        FishAssetCache<InitFishingPointFishSizeExcelData>::Provide(
            InitFishingPointFishSizeExcelData::AssetPath,
            ReadSharedTable<InitFishingPointFishSizeExcelData>(
                {{"sheets", json::array({{{"mSpotFishSizeProbabilityShallow", size},
                                          {"mSpotFishSizeProbabilityDeep", size},
                                          {"mSpotFishSizeProbabilityOther", size}}})}},
                "fixture"));
        Settings(1.0f, false, 1.0f);
        StageFlow::Instance()->setWaterTemperature(30);  // band 8: 15, 25, 30, 30
        // A flat bottom 2 m down.
        eng::GameObject* ground = eng::GameObject::Create("LakeBottom");
        ground->set_layer(8);
        auto* field = ground->AddComponent<eng::HeightFieldCollider>();
        field->set_origin({-50, 0, -50});
        field->SetHeights(3, 3, 50.0f, std::vector<float>(9, -2.0f));
    }
    void ProvideRow(const json& row) {
        json sheets = json::array();
        for (int c = 0; c < 6; ++c) sheets.push_back({{"list", json::array({row, row, row, row})}});
        FishAssetCache<InitFishingPointExcelData>::Provide(
            InitFishingPointExcelData::AssetPath,
            ReadSharedTable<InitFishingPointExcelData>({{"sheets", sheets}}, "fixture"));
    }
    void Settings(float rate, bool surehit, float foreign) {
        json missions = json::array();
        for (int m = 0; m < 20; ++m)
            missions.push_back({{"m_GeneratedNumberRate", rate},
                                {"m_IsSurehitGenerated", surehit},
                                {"m_ForeignGeneratedRate", foreign}});
        json courses = json::array();
        for (int c = 0; c < 6; ++c) courses.push_back({{"m_MissionSetting", missions}});
        DefineTable::Instance()->m_FishParame = ReadSharedTable<FishSettingParameter>(
            {{"m_FishSizeParameter",
              {{"m_SizeAppearanceRateMinimumLeve", 0}, {"m_MinimumLevelSizeAppearanceRate", {100, 0, 0, 0}}}},
             {"m_FishMissionGeneratedSetting", courses}},
            "fixture");
    }
    // "Summary" with one point at (10, 0, 20) and the schools of two kinds.
    eng::GameObject* Place(const char* depth, json schools = nullptr, bool forced = false) {
        if (schools.is_null())
            schools = json::array({{{"kind", "LargeMouthBass"}, {"offset", {1, 0, 1}}},
                                   {{"kind", "BlueGill"}, {"offset", {1, 0, 1}}}});
        json placement = {{"name", "Summary"},
                          {"points", json::array({{{"name", "Point"},
                                                   {"position", {10, 0, 20}},
                                                   {"depth", depth},
                                                   {"tutorialForcedFish", forced},
                                                   {"schools", schools}}})}};
        return FishPlacement::Build(placement, "fixture");
    }
    // The draws of one spawned fish whose values do not matter: size, flips, offsets, depth,
    // template, roaming-centre delay (and the group's base position before the first).
    void AnyFish(bool first, bool sizeDraw = true) {
        if (first) Floats({0, 0, 0});
        if (sizeDraw) Floats({50});
        Ints({1, 1}), Floats({0, 0}), Ints({0, 0}), Floats({5});
    }
    static GenerationProbability* Point(eng::GameObject* summary) {
        return summary->transform()->Find("Point")->gameObject()->GetComponent<GenerationProbability>();
    }
    static SchoolController* School(eng::GameObject* summary, const char* kind) {
        eng::Transform* t = summary->transform()->Find(std::string("Point/FishSchool_") + kind);
        return t ? t->gameObject()->GetComponent<SchoolController>() : nullptr;
    }
    static std::vector<std::pair<int, S>> Registry() {
        std::vector<std::pair<int, S>> out;
        for (const auto& f : FishManager::Instance()->FishList())
            out.emplace_back(int(f->getFishType()), f->GetComponent<SchoolChild>()->getSizeType());
        return out;
    }
};

TEST_F(FishGenerationTest, OnePointTwoSchoolsExactly) {
    // Target: f = 3 (e 50), two kinds (h draw 30 ≤ 100), first kind l 70 → BlueGill (60 < 70 ≤ 100),
    // second l 10 of 0..59 → LargeMouthBass. The fish: first, second, first.
    // Per fish: size r; the school's two flips, offsets x and z, depth draw b and template draw;
    // then the roaming-centre delay.
    Ints({50, 30, 70, 10});
    Floats({1.0f, 0.5f, -1.0f});  // the group's base position
    Floats({95}), Ints({1, 1}), Floats({0.5f, 0.25f}), Ints({45, 0}), Floats({5});  // BlueGill Small, Deep
    Floats({2}), Ints({0, 1}), Floats({0.5f, 0.5f}), Ints({5, 0}), Floats({5});     // Bass Monster, Shallow
    Floats({30}), Ints({0, 0}), Floats({0.2f, 0.1f}), Ints({99, 0}), Floats({5});   // BlueGill Middle, Bottom
    // Other fish after three targets: 1 + first i of (0, 100, 0) above a = 50 → 2 fish.
    Ints({50});
    Ints({60}), Floats({50}), Ints({1, 1}), Floats({0.1f, 0.1f}), Ints({20, 0}), Floats({5});  // Bass Middle
    Ints({0}), Floats({100}), Ints({1, 1}), Floats({0.05f, 0.05f}), Ints({45, 0}),
        Floats({5});  // BlueGill Small
    eng::GameObject* summary = Place("shallow");

    EXPECT_EQ(random().PendingInts(), 0u);
    EXPECT_EQ(random().PendingFloats(), 0u);
    const std::vector<std::pair<int, S>> expected = {
        {2, S::Small}, {0, S::Monster}, {2, S::Middle}, {0, S::Middle}, {2, S::Small}};
    EXPECT_EQ(Registry(), expected);
    for (const auto& f : FishManager::Instance()->FishList()) {
        const SchoolChild* child = f->GetComponent<SchoolChild>();
        EXPECT_EQ(child->basePos, eng::Vector3(1.0f, 0.5f, -1.0f));
        EXPECT_EQ(child->_spawner->mBaseArea, 6.0f);
    }
    // Depths over a 2 m bottom: Deep −1.75 → −1.45 (too close to the bottom), Shallow −0.65,
    // Bottom −2.15 → −1.0 (half the depth), Middle −1.25; the last spawn places each school.
    SchoolController* gill = School(summary, "BlueGill");
    SchoolController* bass = School(summary, "LargeMouthBass");
    ASSERT_TRUE(gill && bass);
    EXPECT_EQ(gill->mPositionType, PT::Deep);
    EXPECT_NEAR(gill->transform()->position().x, 10.35f, 1e-4f);
    EXPECT_NEAR(gill->transform()->position().y, -1.45f, 1e-4f);
    EXPECT_NEAR(gill->transform()->position().z, 20.2f, 1e-4f);
    EXPECT_EQ(bass->mPositionType, PT::Middle);
    EXPECT_NEAR(bass->transform()->position().x, 9.6f, 1e-4f);
    EXPECT_NEAR(bass->transform()->position().y, -1.25f, 1e-4f);
    EXPECT_NEAR(bass->transform()->position().z, 20.6f, 1e-4f);
    EXPECT_EQ(gill->mFishType, FishManager::FishType::BlueGill);
    const GameManager* gm = GameManager::Instance();
    const std::array<int, 4> sizes{1, 0, 2, 2}, positions{1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gm->GetFishSizeNum(i), sizes[size_t(i)]) << i;
        EXPECT_EQ(gm->GetPositionType(i), positions[size_t(i)]) << i;
    }
    EXPECT_EQ(gm->CountFishingPointNum, 1);

    // The members start with the next frame: re-parented under "Summary", swimming, fish switched off.
    Step();
    for (const auto& f : FishManager::Instance()->FishList()) {
        EXPECT_EQ(f->transform()->parent(), summary->transform());
        EXPECT_FALSE(f->enabled());
        EXPECT_TRUE(f->GetComponent<SchoolChild>()->_instantiated);
    }
    EXPECT_EQ(gill->_activeChildren, 3);
}

TEST_F(FishGenerationTest, OtherFishWithoutTargetsFollowTheThresholds) {
    // f = 0 at a deep point (count row 100, 0, 0, 0): thresholds (30, 70, 100).
    struct Case {
        int a;
        int others;
    };
    const Case cases[] = {{0, 0}, {30, 0}, {31, 1}, {70, 1}, {71, 2}, {99, 2}};
    for (const Case& c : cases) {
        FishManager* fm = FishManager::Instance();
        const int before = fm->FishCount();
        Ints({0, c.a});
        for (int i = 0; i < c.others; ++i) {
            Ints({0});  // b: the first kind (BlueGill) reaches it
            if (i == 0 && before == fm->FishCount()) Floats({0, 0, 0});
            Floats({100}), Ints({1, 1}), Floats({0, 0}), Ints({0, 0}), Floats({5});
        }
        eng::GameObject* summary =
            Place("deep", json::array({{{"kind", "LargeMouthBass"}}, {{"kind", "BlueGill"}}}));
        EXPECT_EQ(fm->FishCount() - before, c.others) << c.a;
        EXPECT_EQ(random().PendingInts(), 0u) << c.a;
        eng::Destroy(summary);
    }
}

TEST_F(FishGenerationTest, DeepPointGroupsBySchoolBox) {
    struct Case {
        float sphere, depth;
        int groups;
    };
    const Case cases[] = {{15, 20, 3}, {14.995f, 20, 2}, {10, 20, 2}, {9.99f, 20, 1}};
    for (const Case& c : cases) {
        const int before = GameManager::Instance()->GetDeepFishGroupAddMax();
        for (int g = 0; g < c.groups; ++g) Ints({0, 0});  // no target fish, no other fish
        eng::GameObject* summary =
            Place("deep",
                  json::array(
                      {{{"kind", "LargeMouthBass"}, {"spawnSphere", c.sphere}, {"spawnSphereDepth", c.depth}},
                       {{"kind", "BlueGill"}}}));
        auto* point =
            summary->transform()->Find("Point")->gameObject()->GetComponent<GenerationProbability>();
        EXPECT_EQ(point->GroupNum(), c.groups) << c.sphere;
        EXPECT_EQ(GameManager::Instance()->GetDeepFishGroupAddMax() - before, c.groups - 1) << c.sphere;
        EXPECT_EQ(random().PendingInts(), 0u) << c.sphere;
        eng::Destroy(summary);
    }
    // Without the first kind's school the point has one group and says so.
    eng::LogCapture log;
    Ints({0, 0});
    Place("deep", json::array({{{"kind", "BlueGill"}}}));
    EXPECT_TRUE(log.Contains("Generation child is null"));
}

TEST_F(FishGenerationTest, MissionTargetRescanOfTheWeights) {
    Mode(GameManager::GameStatusNum::Mission);
    Settings(1.5f, false, 0.0f);  // no other fish, so only the targets count
    MissionInfoTbl::MissionInfo mission;
    struct Case {
        int target;
        std::vector<int> weights;  // after the rescan
        int fish;
        std::vector<int> draws;  // h, l, l2
    };
    const Case cases[] = {
        // BlueGill (weight 40) takes trunc(1.5 × 60) = 90, Bass its 40; 1.5 × 3 → 5 fish.
        {2, {40, 90}, 5, {30, 95, 5}},
        // A kind the point does not list changes nothing: 3 fish.
        {5, {60, 40}, 3, {30, 10, 5}},
        // The target already holds the largest weight: its boost is kept.
        {0, {90, 40}, 5, {30, 10, 5}},
    };
    for (const Case& c : cases) {
        mission.targetFishName = FishManager::FishType(c.target);
        MissionRow(mission);
        Ints({50});
        for (int d : c.draws) Ints({d});
        for (int i = 0; i < c.fish; ++i) AnyFish(i == 0);
        Ints({50});  // the other fish's count draw
        eng::GameObject* summary = Place("shallow");
        EXPECT_EQ(Point(summary)->mSpotTargetProbability, c.weights) << c.target;
        EXPECT_EQ(
            School(summary, "BlueGill")->_roamers.size() + School(summary, "LargeMouthBass")->_roamers.size(),
            size_t(c.fish))
            << c.target;
        EXPECT_EQ(random().PendingInts(), 0u) << c.target;
        EXPECT_EQ(random().PendingFloats(), 0u) << c.target;
        eng::Destroy(summary);
    }
}

TEST_F(FishGenerationTest, SurehitAndTournamentTargets) {
    // Surehit with a rate of 1.5: every target entry becomes BlueGill; the last one takes 90.
    Mode(GameManager::GameStatusNum::Mission);
    Settings(1.5f, true, 0.0f);
    MissionInfoTbl::MissionInfo mission;
    mission.targetFishName = FishManager::FishType::BlueGill;
    MissionRow(mission);
    Ints({50, 30, 10, 5});
    for (int i = 0; i < 5; ++i) AnyFish(i == 0);
    Ints({50});
    eng::GameObject* summary = Place("shallow");
    EXPECT_EQ(Point(summary)->mSpotTargetFishKind, (std::vector<int>{2, 2}));
    EXPECT_EQ(Point(summary)->mSpotTargetProbability, (std::vector<int>{40, 90}));
    EXPECT_EQ(School(summary, "BlueGill")->_roamers.size(), 5u);
    eng::Destroy(summary);
    // Surehit does nothing while the rate is 1.
    Settings(1.0f, true, 0.0f);
    Ints({50, 30, 10, 5});
    for (int i = 0; i < 3; ++i) AnyFish(i == 0);
    Ints({50});
    summary = Place("shallow");
    EXPECT_EQ(Point(summary)->mSpotTargetFishKind, (std::vector<int>{0, 2}));
    eng::Destroy(summary);
    // A tournament's target swaps weights with the largest, without a rate; not on LakeAcer.
    Mode(GameManager::GameStatusNum::Tournament);
    TournamentDataTbl::TournamentData tournament;
    tournament.target = FishManager::FishType::BlueGill;
    struct Case {
        int course;
        std::vector<int> weights;
    };
    for (const Case& c : {Case{1, {40, 60}}, Case{3, {60, 40}}}) {
        tournament.course = CourseType(c.course);
        TournamentRow(tournament);
        Ints({50, 30, 10, 5});
        for (int i = 0; i < 3; ++i) AnyFish(i == 0);
        Ints({100});
        summary = Place("shallow");
        EXPECT_EQ(Point(summary)->mSpotTargetProbability, c.weights) << c.course;
        EXPECT_EQ(random().PendingInts(), 0u);
        eng::Destroy(summary);
    }
}

TEST_F(FishGenerationTest, ForeignRateOnlyInMissions) {
    Settings(1.0f, false, 0.0f);
    struct Case {
        GameManager::GameStatusNum mode;
        int others;
    };
    const Case cases[] = {{GameManager::GameStatusNum::FreeFishing, 2},
                          {GameManager::GameStatusNum::Tournament, 2},
                          {GameManager::GameStatusNum::Mission, 0}};
    for (const Case& c : cases) {
        Mode(c.mode);
        const int before = FishManager::Instance()->FishCount();
        Ints({0, 99});  // deep: no targets; threshold draw 99 → 2 other fish before the rate
        for (int i = 0; i < c.others; ++i) Ints({0}), AnyFish(i == 0);
        eng::GameObject* summary = Place("deep");
        EXPECT_EQ(FishManager::Instance()->FishCount() - before, c.others) << int(c.mode);
        eng::Destroy(summary);
    }
}

TEST_F(FishGenerationTest, TutorialForcedPointSpawnsThreeMiddleSmallMouthBass) {
    Mode(GameManager::GameStatusNum::Tutorial);
    auto init = std::make_shared<TutorialInitTbl>();
    init->mTutorialInit.FishPointY = {-0.8f, -1.1f};
    GameManager::Instance()->mTutorialInitTbl = init;
    Ints({0, 50, 10});  // any count (forced to 3), one kind, first kind
    for (int i = 0; i < 3; ++i) AnyFish(i == 0, false);
    eng::GameObject* summary = Place("other", json::array({{{"kind", "SmallMouthBass"}}}), true);
    const std::vector<std::pair<int, S>> expected = {{1, S::Middle}, {1, S::Middle}, {1, S::Middle}};
    EXPECT_EQ(Registry(), expected);
    // The third fish is past the tutorial's heights: its school keeps the computed depth.
    EXPECT_NEAR(School(summary, "SmallMouthBass")->transform()->position().y, -0.65f, 1e-5f);
    EXPECT_EQ(GameManager::Instance()->TutorialFishPointNum, 3);
    EXPECT_EQ(random().PendingInts(), 0u);
    EXPECT_EQ(random().PendingFloats(), 0u);
    for (const auto& f : FishManager::Instance()->FishList()) EXPECT_TRUE(f->TutorialForcedFishFlag());
}

TEST_F(FishGenerationTest, BeginnersGetTheFixedSizeRates) {
    DefineTable::Instance()->m_FishParame = ReadSharedTable<FishSettingParameter>(
        {{"m_FishSizeParameter",
          {{"m_SizeAppearanceRateMinimumLeve", 5}, {"m_MinimumLevelSizeAppearanceRate", {100, 0, 0, 0}}}}},
        "fixture");
    GameManager::Instance()->PlayerLV(4);
    Ints({0, 0});
    eng::GameObject* summary = Place("deep");
    for (int i = 0; i < 48; ++i)
        EXPECT_FLOAT_EQ(Point(summary)->mSpotFishSizeProbability[size_t(i)], i % 4 == 0 ? 100.0f : 0.0f);
    Floats({100});
    EXPECT_EQ(Point(summary)->getFiahSize(2), S::Monster);
}

TEST_F(FishGenerationTest, RowWithoutAnyWeightNeverHangs) {
    json row = Row();
    row["mSpotTargetProbability"] = {0, 0};
    row["mSpotFishNumProbabilityShallow"] = {0, 100, 0, 0};
    eng::LogCapture log;
    ProvideRow(row);
    EXPECT_TRUE(log.Contains("depth 0 can roll target fish but no target kind has a weight"));
    Ints({50, 10, 0});  // f = 1; the kind pick finds nothing; no other fish
    Place("shallow");
    EXPECT_TRUE(log.Contains("no target kind has a weight; no target fish"));
    EXPECT_EQ(FishManager::Instance()->FishCount(), 0);
    // A kind whose school is missing is reported and skipped.
    ProvideRow(Row());
    Ints({50, 101, 10, 100});  // f = 3, one kind, Bass; no other fish
    Place("shallow", json::array({{{"kind", "BlueGill"}}}));
    EXPECT_EQ(log.Count("GenerationProbability name"), 3u);
}

// A placement names the course it was made for, and its points roll the rows of the course the outing
// is on: the fixture's rows roll LargeMouthBass and BlueGill on every course, so a point without a
// BlueGill school, or a file made for another course than the outing's, is reported at the load.
TEST_F(FishGenerationTest, APlacementForAnotherCourseOrWithoutAKindsSchoolIsReported) {
    struct Case {
        const char* declared;
        std::vector<const char*> kinds;
        const char* report;  // nullptr: no error line
    };
    const Case kCases[] = {
        {"CircleLake", {"LargeMouthBass", "BlueGill"}, nullptr},
        {"ThunderLake",
         {"LargeMouthBass", "BlueGill"},
         "made for ThunderLake but the outing is on CircleLake"},
        {"CircleLake", {"LargeMouthBass"}, "no school FishSchool_BlueGill"},
        {"Lakeside", {"LargeMouthBass", "BlueGill"}, "\"Lakeside\" is no course"},
    };
    GameManager::Instance()->setCourseType(CourseType::CircleLake);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.declared) + " " + std::to_string(c.kinds.size()));
        json schools = json::array();
        for (const char* kind : c.kinds) schools.push_back({{"kind", kind}});
        json placement = {
            {"name", "Summary"},
            {"course", c.declared},
            {"points",
             json::array(
                 {{{"name", "Point"}, {"position", {10, 0, 20}}, {"depth", "deep"}, {"schools", schools}}})}};
        Ints({0, 0});  // no target fish, no other fish: only the check speaks
        eng::LogCapture log;
        eng::GameObject* summary = FishPlacement::Build(placement, "fixture");
        ASSERT_NE(summary, nullptr);
        if (c.report)
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.report));
        else
            for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        // The fish are made all the same: the check only reports.
        EXPECT_NE(summary->transform()->Find("Point/FishSchool_LargeMouthBass"), nullptr);
        eng::Destroy(summary);
        Step();
    }
}

TEST_F(FishGenerationTest, SchoolsTakeTheirEditorValuesFromThePlacementsSchoolPrefab) {
    Ints({0, 0});
    json placement = {
        {"name", "Summary"},
        {"schoolPrefab", {{"minSpeed", 0.4}, {"maxSpeed", 1.2}, {"avoidance", true}, {"pushDistance", 0.5}}},
        {"points", json::array({{{"name", "Point"},
                                 {"position", {10, 0, 20}},
                                 {"depth", "deep"},
                                 {"schools", json::array({{{"kind", "LargeMouthBass"}, {"maxSpeed", 2.5}},
                                                          {{"kind", "BlueGill"}}})}}})}};
    eng::GameObject* summary = FishPlacement::Build(placement, "fixture");
    SchoolController* bass = School(summary, "LargeMouthBass");
    SchoolController* gill = School(summary, "BlueGill");
    ASSERT_TRUE(bass && gill);
    // The school's own value wins over the prefab's; the prefab's over the component's.
    EXPECT_FLOAT_EQ(bass->_maxSpeed, 2.5f);
    EXPECT_FLOAT_EQ(gill->_maxSpeed, 1.2f);
    EXPECT_FLOAT_EQ(gill->_minSpeed, 0.4f);
    EXPECT_TRUE(gill->_avoidance);
    EXPECT_FLOAT_EQ(gill->_pushDistance, 0.5f);
    // A value neither of them sets keeps the component's own (2 and off).
    EXPECT_FLOAT_EQ(gill->_childSpeedMultipler, 2.0f);
    EXPECT_FALSE(gill->_autoRandomPosition);
}

}  // namespace
}  // namespace tarn
