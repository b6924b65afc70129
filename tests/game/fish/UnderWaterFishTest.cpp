// The fish's underwater look: every fish the outing makes takes its course's underwater fog colour
// and fog band; without a band asset only the colour, and a course outside the tables leaves the
// materials as they were.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishModel.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/UnderWaterFish.h"
#include "game/fish/UnderWaterTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

// The course's fog colour of the camera settings asset and its band of the fish fog asset.
struct UnderWaterFishLook {
    CourseType course;
    eng::Color fog;
    float start, end;
};
// The tests pick rows by index, 1 for NorthWetland and 2 for RedRiver, so a new course belongs at
// the end of the table.
const UnderWaterFishLook kUnderWaterFishLooks[] = {
    {CourseType::ThunderLake, {0.12f, 0.28f, 0.3f, 1.0f}, 2.0f, 12.0f},
    {CourseType::NorthWetland, {0.16f, 0.26f, 0.18f, 1.0f}, 1.5f, 9.0f},
    {CourseType::RedRiver, {0.24f, 0.2f, 0.14f, 1.0f}, 1.0f, 7.0f}};

// Checks one material against a row. Both fog colours must be the course's in either case, and the
// presence of _FogEnd tells whether a band was written. Without a band the function stops there,
// since there are no distances to compare.
void ExpectUnderWaterFishLook(const eng::Material& m, const UnderWaterFishLook& look, bool band) {
    EXPECT_EQ(m.GetColor("_FogColor0"), look.fog) << m.name();
    EXPECT_EQ(m.GetColor("_FogColor1"), look.fog) << m.name();
    EXPECT_EQ(m.HasProperty("_FogEnd"), band) << m.name();
    if (!band) return;
    EXPECT_FLOAT_EQ(m.GetFloat("_FogStart"), look.start) << m.name();
    EXPECT_FLOAT_EQ(m.GetFloat("_FogEnd"), look.end) << m.name();
}

class UnderWaterFishTest : public test::EngineFixture {};

TEST_F(UnderWaterFishTest, EachTemplatesModelTakesItsCoursesFogColourAndBand) {
    for (const UnderWaterFishLook& look : kUnderWaterFishLooks) {
        // The course is set before the fish is made. No step follows, so the look must already be
        // on the materials when Instantiate returns.
        GameManager::Instance()->setCourseType(look.course);
        for (const char* kind : {"LargeMouthBass", "SnakeHead", FishTemplates::SmallFishName}) {
            eng::GameObject* fish = FishTemplates::Instantiate(kind);
            ASSERT_NE(fish, nullptr) << kind;
            // Every drawn part of the model: head, body and tail.
            const auto parts =
                fish->transform()->Find("Model")->gameObject()->GetComponentsInChildren<eng::MeshRenderer>(
                    true);
            // An empty list would let the loop below pass without checking a single part.
            ASSERT_FALSE(parts.empty()) << kind;
            for (const eng::MeshRenderer* renderer : parts) {
                // One material for each renderer means that checking sharedMaterial() covers
                // everything the part is drawn with.
                ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
                ExpectUnderWaterFishLook(*renderer->sharedMaterial(), look, true);
            }
        }
    }
}

// Head, body and tail change together: a part left behind would keep the fog above the water.
TEST_F(UnderWaterFishTest, AboveTheWaterTheFishLosesTheFogAndGetsItBackBelow) {
    GameManager::Instance()->setCourseType(CourseType::NorthWetland);
    Fish* fish = FishTemplates::Instantiate("Carp")->GetComponent<Fish>();
    Step();
    const auto parts =
        fish->transform()->Find("Model")->gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true);
    // The exact count matters here: with a part missing from the list, the loops below could not
    // notice that it kept its old material.
    ASSERT_EQ(parts.size(), 3u);
    fish->ChangeAquaticMaterial();
    for (const eng::MeshRenderer* part : parts) {
        // This compares the material itself and not its values, so all three parts must share the
        // one m_AquaticMaterial.
        EXPECT_EQ(part->sharedMaterial(), fish->m_AquaticMaterial) << part->gameObject()->name();
        EXPECT_FALSE(part->sharedMaterial()->HasProperty("_FogEnd")) << part->gameObject()->name();
    }
    // The way back must restore colour and band in full. The list of parts is still good, as only
    // the materials on the renderers were exchanged.
    fish->ChangeUnderWaterMaterial();
    for (const eng::MeshRenderer* part : parts)
        ExpectUnderWaterFishLook(*part->sharedMaterial(), kUnderWaterFishLooks[1], true);
}

TEST_F(UnderWaterFishTest, WithoutABandAssetTheFishKeepsOnlyTheColour) {
    // A missing or damaged asset is read as none (the loader has logged it).
    FishAssetCache<UnderWaterTable::Bands>::Provide(UnderWaterTable::Bands::AssetPath, nullptr);
    // The missing asset is put in place before the fish is made, because the fish takes its look
    // while it is being made.
    GameManager::Instance()->setCourseType(CourseType::RedRiver);
    eng::GameObject* fish = FishTemplates::Instantiate("Pike");
    // Without bands the component is absent altogether, so code that looks for it on a fish must
    // expect null.
    EXPECT_EQ(fish->GetComponent<UnderWaterTable>(), nullptr);
    const auto* renderer = fish->GetComponent<Fish>()->m_Renderer.Get();
    ASSERT_NE(renderer, nullptr);
    ExpectUnderWaterFishLook(*renderer->sharedMaterial(), kUnderWaterFishLooks[2], false);
}

TEST_F(UnderWaterFishTest, AnUnreadableBandAssetIsReportedAndGivesNone) {
    eng::LogCapture log;
    EXPECT_EQ(UnderWaterTable::Load("Data/NoUnderWaterTable"), nullptr);
    // Counted before the good path is loaded, so the one message belongs to the bad path alone.
    EXPECT_EQ(log.Count(UnderWaterTable::Bands::UnreadableText), 1u);
    // The real asset must still load afterwards, which shows that the null above came from the
    // path and that a failed load doesn't spoil later ones.
    EXPECT_NE(UnderWaterTable::Load(UnderWaterTable::Bands::AssetPath), nullptr);
}

TEST_F(UnderWaterFishTest, ABandOutsideItsRangeMakesTheAssetUnclean) {
    struct Case {
        const char* json;
        bool clean;
    };
    // Both lists need six entries with each value in range. The unclean cases break one condition
    // at a time: a negative start, a start list of five, an end of 5000, and no end list at all.
    const Case kCases[] = {
        {R"({"m_StageFishFogStart": [1, 2, 3, 4, 5, 6], "m_StageFishFogEnd": [7, 8, 9, 10, 11, 12]})", true},
        {R"({"m_StageFishFogStart": [1, 2, 3, 4, 5, -1], "m_StageFishFogEnd": [7, 8, 9, 10, 11, 12]})",
         false},
        {R"({"m_StageFishFogStart": [1, 2, 3, 4, 5], "m_StageFishFogEnd": [7, 8, 9, 10, 11, 12]})", false},
        {R"({"m_StageFishFogStart": [1, 2, 3, 4, 5, 6], "m_StageFishFogEnd": [7, 8, 9, 10, 11, 5000]})",
         false},
        {R"({"m_StageFishFogStart": [1, 2, 3, 4, 5, 6]})", false}};
    for (const Case& c : kCases) {
        // Each case has its own capture, so a message from one case can't make the next one look
        // unclean.
        eng::LogCapture log;
        // It starts as false, so a clean result has to be written by the reader and can't be left
        // over from the start value.
        bool clean = false;
        auto bands = ReadSharedTable<UnderWaterTable::Bands>(nlohmann::json::parse(c.json), "test", &clean);
        EXPECT_EQ(clean, c.clean) << c.json;
        // The flag and the log must agree: a clean asset is read in silence, and an unclean one
        // leaves at least one line.
        EXPECT_EQ(log.Lines().empty(), c.clean) << c.json;
    }
    bool clean = false;
    auto bands =
        ReadSharedTable<UnderWaterTable::Bands>(nlohmann::json::parse(kCases[0].json), "test", &clean);
    // The last start, 6, and the first end, 7, are neighbours in the input, so a shifted entry or
    // exchanged lists would show here.
    EXPECT_FLOAT_EQ(bands->m_StageFishFogStart[5], 6.0f);
    EXPECT_FLOAT_EQ(bands->m_StageFishFogEnd[0], 7.0f);
}

TEST_F(UnderWaterFishTest, ACourseOutsideTheTablesLeavesTheMaterialsAlone) {
    eng::LogCapture log;
    // The cast makes a course value that the fog tables have no entry for. It must be turned away
    // before it serves as an index.
    GameManager::Instance()->setCourseType(CourseType(9));
    eng::GameObject* fish = FishTemplates::Instantiate("BlueGill");
    const auto* renderer = fish->GetComponent<Fish>()->m_Renderer.Get();
    ASSERT_NE(renderer, nullptr);
    // The property must be absent, not merely at some default: nothing at all was written to the
    // material.
    EXPECT_FALSE(renderer->sharedMaterial()->HasProperty("_FogColor0"));
    EXPECT_FALSE(renderer->sharedMaterial()->HasProperty("_FogEnd"));
    // One message for the fish, not one for each part of its model.
    EXPECT_EQ(log.Count("no fog colour for course 9"), 1u);
}

TEST_F(UnderWaterFishTest, WithoutARendererNothingHappens) {
    eng::GameObject* go = eng::GameObject::Create("NoRenderer");
    auto* fog = go->AddComponent<UnderWaterFish>();
    // Getting this far is half the test: adding the component to an object without a renderer must
    // not fail, and the reference stays null.
    EXPECT_EQ(fog->mRenderer.Get(), nullptr);
}

// The outing itself: the fish its placement makes on the course are dressed for the underwater view.
class UnderWaterFishOutingTest : public test::OutingFixture {};

TEST_F(UnderWaterFishOutingTest, TheOutingsFishWearTheCoursesUnderwaterFog) {
    Record(Status::FreeFishing, 9, 0, Weather::Sunny, CourseType::NorthWetland);
    Enter();
    // The placement takes several frames, so the test waits for its end flag for up to 4 s. On a
    // timeout it stops here with a dump of the state, as no fish could be checked.
    ASSERT_TRUE(RunUntil([] { return gm()->LoadFishPlacementEnd; }, 4.0f)) << Dump();
    Step();
    // The fish are found by their component and not by name, so whatever kinds the placement chose
    // are checked.
    const auto models = eng::FindObjectsOfType<FishModel>();
    ASSERT_FALSE(models.empty());
    for (const FishModel* model : models) {
        const auto parts = model->GetComponentsInChildren<eng::MeshRenderer>(true);
        ASSERT_FALSE(parts.empty());
        // The index 1 is NorthWetland, the course given to Record above; the two must be changed
        // together.
        for (const eng::MeshRenderer* renderer : parts)
            ExpectUnderWaterFishLook(*renderer->sharedMaterial(), kUnderWaterFishLooks[1], true);
    }
}

}  // namespace
}  // namespace tarn
