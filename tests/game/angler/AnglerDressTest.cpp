// The angler's dress from the save's face and clothes numbers, on the body model the game ships.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/angler/DressInfoTbl.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TableJsonReader.h"
#include "tests/support/ControlsFixture.h"

namespace tarn {
namespace {

// Searches depth first, starting with the root itself, and returns the first node whose whole name
// matches. A null root or a name that is not there gives null, which the callers pass on or test
// for.
eng::Transform* DressFind(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (eng::Transform* found = DressFind(root->GetChild(i), name)) return found;
    return nullptr;
}
// A missing node or material comes back as a bracketed marker and not as a crash, so a failed
// comparison prints which link of the chain was absent.
std::string DressTexture(eng::Transform* node) {
    if (!node) return "(no node)";
    auto* renderer = node->gameObject()->GetComponent<eng::Renderer>();
    auto material = renderer ? renderer->material() : nullptr;
    return material ? material->mainTexture() : "(no material)";
}
bool EndsWith(const std::string& text, const std::string& tail) {
    // The length test has to come first: the sizes are unsigned, so with a text shorter than the
    // tail the subtraction would wrap round to a huge start position.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Puts a PlayerManager and an instance of the body model in the scene but does not connect them.
// Each test decides whether to set m_PlayerBodyTrans, which ChangeDressTexture needs before it can
// dress anything.
class AnglerDressTest : public test::ControlsFixture {
  protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        players = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto model = eng::Resources::Load<eng::ModelAsset>("Models/Angler/tarn3_pl_body00");
        // A failed assertion here ends SetUp, and the test framework then skips the test's body,
        // so no test runs with a null body.
        ASSERT_TRUE(model);
        body = model->Instantiate();
    }
    std::string BodyTexture() const {
        return DressTexture(DressFind(body->transform(), "orj_ctr:tarn3_pl_body00"));
    }

    PlayerManager* players = nullptr;
    eng::GameObject* body = nullptr;
};

TEST_F(AnglerDressTest, FaceAndClothesComeFromTheirOwnRows) {
    struct Case {
        int face, clothes;
        const char* model;  // the face row's model
        const char* faceTexture;
        const char* bodyTexture;
        // One error is expected for each number out of range, so face 25 with clothes -1 gives
        // two, while both fall back to row 0.
        size_t errors;
    };
    // Row n wears face model n mod 5, face texture n and clothes texture n; numbers outside 0..19 wear 0.
    const Case kCases[] = {{3, 7, "tarn3_pl_face03", "tarn3_man_face03", "tarn3_man_body07", 0},
                           {19, 0, "tarn3_pl_face04", "tarn3_man_face19", "tarn3_man_body00", 0},
                           {25, -1, "tarn3_pl_face00", "tarn3_man_face00", "tarn3_man_body00", 2}};
    players->m_PlayerBodyTrans = body->transform();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.face);
        manager->PlayerData().setEquipFace(c.face);
        manager->PlayerData().setEquipClothes(c.clothes);
        // A new capture for each case, opened after the save is changed, so the count covers the
        // errors of this one ChangeDressTexture call.
        eng::LogCapture log;
        players->ChangeDressTexture(false);
        eng::GameObject* face = players->m_CurrentFace.Get();
        // This must be a fatal check, as the lines after it dereference the face.
        ASSERT_TRUE(face);
        EXPECT_EQ(face->transform()->parent(), body->transform());
        EXPECT_TRUE(DressFind(face->transform(), std::string("orj_ctr:") + c.model))
            << "the row's face model";
        // Model and texture are checked separately because their numbers differ from row 5 on:
        // face 19 uses model 04, as 19 mod 5 is 4, but wears texture 19.
        EXPECT_TRUE(EndsWith(DressTexture(DressFind(face->transform(), std::string("orj_ctr:") + c.model)),
                             c.faceTexture));
        EXPECT_TRUE(EndsWith(BodyTexture(), c.bodyTexture)) << BodyTexture();
        EXPECT_EQ(log.Count("out of range"), c.errors);
    }
    // One face at a time: the old one went with the last change.
    Step();
    int faces = 0;
    // The comparison asks whether the name begins with the prefix and adds 0 or 1, so a suffix on
    // the instance's name does no harm. Three changes were made, and the replaced faces must have
    // left the child list by now.
    for (int i = 0; i < body->transform()->childCount(); ++i)
        faces += body->transform()->GetChild(i)->gameObject()->name().rfind("tarn3_pl_face", 0) == 0;
    EXPECT_EQ(faces, 1);
}

TEST_F(AnglerDressTest, WithoutABodyNothingChanges) {
    // Face 3 is a valid row, so it is the unset m_PlayerBodyTrans, not the number, that keeps a
    // face from appearing. The body in the scene must also keep its texture.
    manager->PlayerData().setEquipFace(3);
    const std::string before = BodyTexture();
    players->ChangeDressTexture(false);
    EXPECT_FALSE(players->m_CurrentFace);
    EXPECT_EQ(BodyTexture(), before);
}

TEST_F(AnglerDressTest, TheTableKeepsItsDefaultsForBadRowsAndLooksUpWithinItself) {
    // Row 0 is good, row 1 has a path where a bare file name belongs, and row 2 has an empty model
    // name. The remaining rows are absent, so they show the built-in defaults.
    const nlohmann::json json = {
        {"m_DressInfo",
         {{{"faceTexturePath", "f0"}, {"faceUseModel", "m0"}, {"bodyTexturePath", "b0"}},
          {{"faceTexturePath", "../../etc/passwd"}, {"faceUseModel", "m1"}, {"bodyTexturePath", "b1"}},
          {{"faceTexturePath", "f2"}, {"faceUseModel", ""}, {"bodyTexturePath", "b2"}}}}};
    DressInfoTbl table;
    TableJsonReader r("Data/DressInfoTbl");
    eng::LogCapture log;
    table.Read(r, json);
    EXPECT_EQ(table.getDressInfo(0).faceUseModel, "m0");
    // A bad field is replaced by the default of its own row, here number 01, and not by row 0's
    // value.
    EXPECT_EQ(table.getDressInfo(1).faceTexturePath, "tarn3_man_face01") << "a path is not a file name";
    EXPECT_EQ(table.getDressInfo(2).faceUseModel, "tarn3_pl_face02");
    EXPECT_EQ(table.getDressInfo(3).bodyTexturePath, "tarn3_man_body03") << "rows past the file keep theirs";
    // Out-of-range lookups give row 0 as it was read, hence m0 from the JSON and not the built-in
    // name.
    EXPECT_EQ(table.getDressInfo(20).faceUseModel, "m0") << "no row 20: row 0";
    EXPECT_EQ(table.getDressInfo(-1).faceUseModel, "m0");
    // The bad path in row 1 and the empty name in row 2 make two; the lower bound leaves room for
    // further reports.
    EXPECT_GE(r.ErrorCount(), 2);
}

// The table holds bare file names, and the folder is added at the point of loading. The checks are
// not fatal, so one run lists each row number whose model or texture fails to load.
TEST_F(AnglerDressTest, TheShippedTableDressesEveryNumber) {
    const DressInfoTbl table = DressInfoTbl::Load();
    for (int n = 0; n < DressInfoTbl::RowNum; ++n) {
        const DressInfoTbl::DressInfo& row = table.getDressInfo(n);
        EXPECT_TRUE(eng::Resources::Load<eng::ModelAsset>("Face/" + row.faceUseModel)) << n;
        EXPECT_TRUE(eng::Resources::Load<eng::Texture>("Texture/Face/" + row.faceTexturePath)) << n;
        EXPECT_TRUE(eng::Resources::Load<eng::Texture>("Texture/Clothes/" + row.bodyTexturePath)) << n;
    }
}

}  // namespace
}  // namespace tarn
