/*
 * Checks the scalers that move and resize sprites, and the one that holds a sprite at a screen
 * edge. Most tests run once per row of kScreens, and the expected values are built from that row's
 * factors: s and its smaller or larger part for the app scale, u for the camera scale. Objects are
 * assembled inside an eng::BuildScope, and the sprite and position scalers have done their work
 * when it closes. What a component does depends on its place in the tree, on whether its object
 * has a sprite, and on its parent. FitWallUI instead works on each Step.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/Sprite.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/AutoScaleSprite.h"
#include "game/screen/AutoScaleSpriteEnlarge.h"
#include "game/screen/AutoScaleSpriteXY.h"
#include "game/screen/FitWallUI.h"
#include "tests/game/screen/ToolkitFixture.h"

namespace {

using tarn::test::ExpectNear;

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;
using tarn::AutoScaleSprite;
using tarn::AutoScaleSpriteXY;

// s: the app scale against the 960 × 540 base; u: the camera scale against its 1024 × 512 design.
struct ScreenCase {
    // Also becomes the suffix of the generated test names, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    int w, h;
    Vector2 s;
    // Written out by hand, not computed: they must stay the smaller and the larger component of s.
    float smin, smax;
    Vector2 u;
};
// The two rows put the smaller app ratio on different axes: the width on FourThree (2.13 against
// 2.84) and the height on Wide (2 against 2.5). A scaler that used one fixed axis in place of the
// minimum would fail on one of them.
const ScreenCase kScreens[] = {
    {"FourThree", 2048, 1536, {2.133333f, 2.844444f}, 2.133333f, 2.844444f, {2.0f, 3.0f}},
    {"Wide", 2400, 1080, {2.5f, 2.0f}, 2.0f, 2.5f, {2.34375f, 2.109375f}},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ScreenCase.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Fixture run once for each screen. Its helpers build small trees in which a node has a plain
// sprite, a clipped sprite or none, because the scalers treat these three cases differently.
class AutoScaleSprites : public tarn::test::ToolkitFixture, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        // The base fixture is set up first; the screen is then chosen before a test body builds
        // anything, since the scalers read their factors as the build scope closes.
        ToolkitFixture::SetUp();
        Screen(GetParam().w, GetParam().h);
    }
    // With a null parent the node is a root, so its local position is also its world position.
    GameObject* Node(const std::string& name, GameObject* parent, Vector3 local) {
        GameObject* go = parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
        go->transform()->set_localPosition(local);
        return go;
    }
    // Both helpers use the same art, and a new sprite starts at scale 1, so a sprite's scale
    // afterwards is exactly the factor applied to it.
    eng::Sprite* Plain(GameObject* go) { return go->AddComponent<eng::Sprite>(Collection(), "box"); }
    eng::ClippedSprite* Clipped(GameObject* go) {
        return go->AddComponent<eng::ClippedSprite>(Collection(), "box");
    }
};

TEST_P(AutoScaleSprites, PositionTakesTheCameraScaleOnceAndAgainOnEveryReset) {
    const ScreenCase& c = GetParam();
    tarn::AutoScalePosition* a;
    {
        eng::BuildScope scope;
        GameObject* go = Node("marker", Node("root", nullptr, Vector3(5, 5, 5)), Vector3(10, 20, 5));
        a = go->AddComponent<tarn::AutoScalePosition>();
    }
    ExpectNear(a->transform()->localPosition(), Vector3(10 * c.u.x, 20 * c.u.y, 5), "at creation");
    EXPECT_EQ(a->Scale(), c.u);
    // The false argument asks for a normal scaling, which does nothing once the object has been
    // scaled.
    a->Scaling(false);
    ExpectNear(a->transform()->localPosition(), Vector3(10 * c.u.x, 20 * c.u.y, 5), "once only");
    // The reset does not restore the first position: it multiplies the current one again. On
    // FourThree x goes 10, 20, 40 and y goes 20, 60, 180, so repeated calls keep pushing the
    // object outward.
    a->ReScaling();
    ExpectNear(a->transform()->localPosition(), Vector3(10 * c.u.x * c.u.x, 20 * c.u.y * c.u.y, 5), "reset");
}

// root (component, sprite) ─┬─ child (component, sprite) ── grandchild (component, clipped sprite only)
//                           └─ plainChild (sprite, no component) ── orphan (component, sprite)
TEST_P(AutoScaleSprites, SubtreeMembersWithTheComponentAreScaledOnceByTheSmallerRatio) {
    const ScreenCase& c = GetParam();
    GameObject *root, *child, *grandchild, *plainChild, *orphan;
    {
        eng::BuildScope scope;
        root = Node("root", nullptr, Vector3(30, -15, 2));
        child = Node("child", root, Vector3(10, 10, 1));
        grandchild = Node("grandchild", child, Vector3(4, -2, 0));
        plainChild = Node("plainChild", root, Vector3(7, 7, 0));
        orphan = Node("orphan", plainChild, Vector3(3, 3, 0));
        // Each node gets a sprite, so what separates the scaled branch from the other is the
        // missing component on plainChild alone.
        Plain(root);
        Plain(child);
        Clipped(grandchild);
        Plain(plainChild);
        Plain(orphan);
        // The child's component is made before its parent's: the order must not matter.
        child->AddComponent<AutoScaleSprite>();
        root->AddComponent<AutoScaleSprite>();
        grandchild->AddComponent<AutoScaleSprite>();
        orphan->AddComponent<AutoScaleSprite>();
    }
    const float m = c.smin;
    // The root's position takes each axis's own factor, while its art takes the smaller one for
    // both. On Wide the position is (75, −30) and the sprite scale 2.
    ExpectNear(root->transform()->position(), Vector3(30 * c.s.x, -15 * c.s.y, 2), "root position");
    ExpectNear(root->GetComponent<eng::Sprite>()->scale(), Vector3(m, m, 1), "root sprite");
    EXPECT_EQ(root->GetComponent<AutoScaleSprite>()->Scale(), c.s);

    // Below the root offsets take the smaller factor on both axes, so that the parts stay in
    // proportion to the evenly scaled art. On Wide (10, 10) becomes (20, 20), not (25, 20).
    ExpectNear(child->transform()->localPosition(), Vector3(10 * m, 10 * m, 1), "child local");
    // The child could be scaled by its own component and again by the parent's walk; that would
    // give m × m, or 4 on Wide.
    ExpectNear(child->GetComponent<eng::Sprite>()->scale(), Vector3(m, m, 1), "child sprite, once");
    // Scale() reports the factor applied to the position, so it is uniform here but s on the root.
    EXPECT_EQ(child->GetComponent<AutoScaleSprite>()->Scale(), Vector2(m, m));
    ExpectNear(grandchild->transform()->localPosition(), Vector3(4 * m, -2 * m, 0), "grandchild local");
    ExpectNear(grandchild->GetComponent<eng::ClippedSprite>()->scale(), Vector3(m, m, 1), "clipped sprite");
    EXPECT_TRUE(grandchild->GetComponent<AutoScaleSprite>()->IsScaling());

    // Below a member without the component nothing changes: only the parent's move carries them.
    ExpectNear(plainChild->transform()->localPosition(), Vector3(7, 7, 0), "plain child");
    ExpectNear(plainChild->GetComponent<eng::Sprite>()->scale(), Vector3(1, 1, 1), "plain child sprite");
    ExpectNear(orphan->transform()->localPosition(), Vector3(3, 3, 0), "orphan");
    ExpectNear(orphan->GetComponent<eng::Sprite>()->scale(), Vector3(1, 1, 1), "orphan sprite");
}

TEST_P(AutoScaleSprites, AnObjectWithoutSpriteMovesButStaysOpenToALaterScaling) {
    const ScreenCase& c = GetParam();
    AutoScaleSprite* a;
    {
        eng::BuildScope scope;
        a = Node("anchor", nullptr, Vector3(10, 10, 0))->AddComponent<AutoScaleSprite>();
    }
    // The position has already been scaled, but without a sprite the object is not marked as done.
    // A later Scaling(false) therefore multiplies again: on Wide x goes 10, 25, 62.5.
    EXPECT_FALSE(a->IsScaling());
    a->Scaling(false);
    ExpectNear(a->transform()->position(), Vector3(10 * c.s.x * c.s.x, 10 * c.s.y * c.s.y, 0), "twice");
}

// A backdrop has to fill the screen, so its sprite takes both factors and may be distorted, while
// its children keep their proportions. On Wide the root sprite becomes (2.5, 2) and the child's
// sprite (2, 2).
TEST_P(AutoScaleSprites, EnlargeStretchesItsOwnSpriteAndScalesPlainSpritedChildrenUniformly) {
    const ScreenCase& c = GetParam();
    GameObject *root, *child, *clippedChild;
    {
        eng::BuildScope scope;
        root = Node("backdrop", nullptr, Vector3(10, 10, 0));
        child = Node("child", root, Vector3(10, 10, 0));
        clippedChild = Node("clippedChild", root, Vector3(5, 5, 0));
        Plain(root);
        Plain(child);
        Clipped(clippedChild);
        root->AddComponent<tarn::AutoScaleSpriteEnlarge>();
        child->AddComponent<AutoScaleSprite>();
        clippedChild->AddComponent<AutoScaleSprite>();
    }
    const float m = c.smin;
    ExpectNear(root->transform()->position(), Vector3(10 * c.s.x, 10 * c.s.y, 0), "position");
    ExpectNear(root->GetComponent<eng::Sprite>()->scale(), Vector3(c.s.x, c.s.y, 1), "stretched");
    ExpectNear(child->transform()->localPosition(), Vector3(10 * m, 10 * m, 0), "child");
    ExpectNear(child->GetComponent<eng::Sprite>()->scale(), Vector3(m, m, 1), "child sprite");
    // Only plain sprites take part: the clipped child moves, its art keeps its size.
    ExpectNear(clippedChild->transform()->localPosition(), Vector3(5 * m, 5 * m, 0), "clipped child");
    ExpectNear(clippedChild->GetComponent<eng::ClippedSprite>()->scale(), Vector3(1, 1, 1), "clipped art");
}

// root (XY, sprite) ── child (XY, sprite) ── plain (sprite only) ── deep (XY, sprite)
TEST_P(AutoScaleSprites, XYStretchesBySpriteTreeWithTheCameraScale) {
    const ScreenCase& c = GetParam();
    GameObject *root, *child, *plain, *deep;
    {
        eng::BuildScope scope;
        root = Node("root", nullptr, Vector3(10, 20, 3));
        child = Node("child", root, Vector3(5, 5, 0));
        plain = Node("plain", child, Vector3(2, 2, 0));
        deep = Node("deep", plain, Vector3(1, 1, 0));
        // All four nodes have sprites; plain is then left without the component, which makes it
        // the gap that the walk has to cross to reach deep.
        for (GameObject* go : {root, child, plain, deep}) Plain(go);
        root->AddComponent<AutoScaleSpriteXY>();
        child->AddComponent<AutoScaleSpriteXY>();
        deep->AddComponent<AutoScaleSpriteXY>();
    }
    // Each axis keeps its own factor all the way down, unlike AutoScaleSprite, whose children take
    // a single one. On FourThree the child goes from (5, 5) to (10, 15), and its sprite is
    // stretched to (2, 3).
    const Vector2 u = c.u;
    ExpectNear(root->transform()->localPosition(), Vector3(10 * u.x, 20 * u.y, 3), "root");
    ExpectNear(root->GetComponent<eng::Sprite>()->scale(), Vector3(u.x, u.y, 1), "root sprite");
    EXPECT_EQ(root->GetComponent<AutoScaleSpriteXY>()->Scale(), u);
    ExpectNear(child->transform()->localPosition(), Vector3(5 * u.x, 5 * u.y, 0), "child");
    ExpectNear(child->GetComponent<eng::Sprite>()->scale(), Vector3(u.x, u.y, 1), "child sprite");
    ExpectNear(plain->transform()->localPosition(), Vector3(2, 2, 0), "no component, unchanged");
    // The walk goes on below a member that does not qualify.
    ExpectNear(deep->transform()->localPosition(), Vector3(u.x, u.y, 0), "deep");
    ExpectNear(deep->GetComponent<eng::Sprite>()->scale(), Vector3(u.x, u.y, 1), "deep sprite");
}

// A sprite inside a plain-sprited parent that has no scaler: the camera rule does nothing, and with
// m_ChangeFlagXY off the app-scale rule of the mode applies.
TEST_P(AutoScaleSprites, XYInsideASpriteFallsBackToTheAppScaleByMode) {
    const ScreenCase& c = GetParam();
    struct ModeCase {
        AutoScaleSpriteXY::ScalingMode mode;
        bool changeFlag;
        Vector2 position;  // factor on the local position
        float sprite;      // factor on the sprite
    };
    // The mode picks the factor for the position, and Default is the row where position and art
    // differ: on Wide the icon moves to (25, 40) with its sprite at 2, while UseMax gives (25, 50)
    // and 2.5. With the flag on nothing changes, and Scale() stays at (1, 1).
    const ModeCase kModes[] = {
        {AutoScaleSpriteXY::ScalingMode::Default, false, c.s, c.smin},
        {AutoScaleSpriteXY::ScalingMode::UseMin, false, {c.smin, c.smin}, c.smin},
        {AutoScaleSpriteXY::ScalingMode::UseMax, false, {c.smax, c.smax}, c.smax},
        {AutoScaleSpriteXY::ScalingMode::UseMax, true, {1, 1}, 1},
    };
    for (const ModeCase& m : kModes) {
        AutoScaleSpriteXY* a;
        {
            eng::BuildScope scope;
            GameObject* parent = Node("panel", nullptr, Vector3(0, 0, 0));
            // This sprite, on a parent without a scaler, is what creates the case. The node deep
            // in the test above also sits below such a parent, but is reached by the walk from a
            // scaled root; here there is no such root.
            Plain(parent);
            GameObject* go = Node("icon", parent, Vector3(10, 20, 4));
            Plain(go);
            a = go->AddComponent<AutoScaleSpriteXY>();
            a->scalingMode = m.mode;
            a->m_ChangeFlagXY = m.changeFlag;
        }
        const std::string what = std::to_string(int(m.mode)) + (m.changeFlag ? " camera rule" : " app rule");
        ExpectNear(a->transform()->localPosition(), Vector3(10 * m.position.x, 20 * m.position.y, 4), what);
        ExpectNear(a->GetComponent<eng::Sprite>()->scale(), Vector3(m.sprite, m.sprite, 1), what);
        EXPECT_EQ(a->Scale(), m.position) << what;
    }
}

TEST_P(AutoScaleSprites, FitWallPinsToTheScreenEdgeEveryFrame) {
    const ScreenCase& c = GetParam();
    // The integer division comes before the conversion, so an odd size loses half a pixel, as it
    // does in FitWallUI.
    const float halfW = float(c.w / 2), halfH = float(c.h / 2);
    struct Case {
        tarn::FitWallUI::Direction dir;
        Vector3 start, expected;  // sprite "wide": 200 × 100
    };
    using D = tarn::FitWallUI::Direction;
    // Each direction is tried from inside and from beyond the edge. On Wide, Left moves a sprite
    // from 0 to −1200 + 100 = −1100, but leaves one at −1240 alone: a sprite is pushed outward to
    // the edge and not pulled back in. The other axis keeps its 7.
    const Case kCases[] = {
        {D::Left, {0, 7, 1}, {-halfW + 100, 7, 1}}, {D::Left, {-halfW - 40, 7, 1}, {-halfW - 40, 7, 1}},
        {D::Right, {0, 7, 1}, {halfW - 100, 7, 1}}, {D::Right, {halfW + 40, 7, 1}, {halfW + 40, 7, 1}},
        {D::Down, {7, 0, 1}, {7, -halfH + 50, 1}},  {D::Down, {7, -halfH - 40, 1}, {7, -halfH - 40, 1}},
        {D::Up, {7, 0, 1}, {7, halfH - 50, 1}},     {D::Up, {7, halfH + 40, 1}, {7, halfH + 40, 1}},
    };
    for (const Case& k : kCases) {
        GameObject* go = GameObject::Create("edge");
        go->transform()->set_position(k.start);
        go->AddComponent<eng::Sprite>(Collection(), "wide");
        go->AddComponent<tarn::FitWallUI>()->fitDirect = k.dir;
        Step();
        ExpectNear(go->transform()->position(), k.expected, std::to_string(int(k.dir)));
        eng::DestroyImmediate(go);
    }
}

// Runs each TEST_P above once per row, so a new row in kScreens extends them all, with its name as
// the suffix.
INSTANTIATE_TEST_SUITE_P(Screens, AutoScaleSprites, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// Has no screen parameter, because its test needs an odd size that the table does not hold.
class FitWall : public tarn::test::ToolkitFixture {};

TEST_F(FitWall, HalvesTheScreenInWholePixelsAndFollowsTheSpriteEveryFrame) {
    // Odd sizes show the rounding: with fractions kept, the results would be −860.5 and 490.5
    // instead of −860 and 490.
    Screen(1921, 1081);
    GameObject* go = GameObject::Create("edge");
    go->AddComponent<eng::Sprite>(Collection(), "wide");
    auto* fit = go->AddComponent<tarn::FitWallUI>();
    fit->fitDirect = tarn::FitWallUI::Direction::Left;
    Step();
    EXPECT_FLOAT_EQ(go->transform()->position().x, -860);  // −1921/2 = −960, plus half of 200
    // Moves the sprite away from the edge after it was placed, to show that the next frame puts it
    // back and that the work is not done just once.
    go->transform()->set_position(Vector3(300, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(go->transform()->position().x, -860);
    // The direction is read anew in each frame, so a change takes effect on the next Step.
    fit->fitDirect = tarn::FitWallUI::Direction::Up;
    Step();
    EXPECT_FLOAT_EQ(go->transform()->position().y, 490);  // 1081/2 = 540, less half of 100
}

}  // namespace
