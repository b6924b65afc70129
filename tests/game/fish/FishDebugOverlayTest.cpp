// The hooked fish's debug overlay: drawn only for the hooked fish in a fight of a debug run; its
// buttons throw the hook (not once landed) and empty the gauge.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using eng::ui::GUI;
using eng::ui::GUICall;

// Sets the debug and fight flags, steps the engine, then reads what was drawn from the
// immediate-mode call list in GUI::Calls() or from the appeal text objects of the fish manager.
// The fixture shares one DebugParams with the DebugManager, so a test can flip a flag in mid-run
// and see the effect after its next Step. Buttons are pressed by touches at the place where they
// were last drawn, so a frame showing the button must come before a press. A test that presses
// must first create the touch feed, which SetUp leaves empty.
class FishDebugOverlayTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The scene's debug manager (made with the game manager when there is none yet).
        DebugManager* debug = DebugManager::Instance();
        params = std::make_shared<DebugParams>();
        params->isDebugMode = true;
        debug->debugParams = params;
    }
    // Returns the first call whose text starts with the prefix, or null. The pointer leads into
    // the GUI's own list, which changes from frame to frame, so use it before the next Step.
    static const GUICall* OverlayCall(const std::string& prefix) {
        for (const GUICall& call : GUI::Calls())
            if (call.text.rfind(prefix, 0) == 0) return &call;
        return nullptr;
    }
    // Needs feed to be set and the button drawn in the latest frame. A missing button ends only
    // this helper, since ASSERT returns from the function it stands in; the calling test carries
    // on.
    void Press(const std::string& button) {
        const GUICall* call = OverlayCall(button);
        ASSERT_NE(call, nullptr) << button;
        const float h = float(eng::Screen::height());
        // Copied because the steps below may replace the call it comes from.
        const eng::Rect r = call->rect;
        // GUI rects count y down from the top, touches up from the bottom. On a screen 640 high, a
        // button at y 100 with height 40 is touched at 640 - 120 = 520.
        feed->Down(0, r.x + r.width / 2, h - (r.y + r.height / 2));
        Step();
        // The release gets a frame of its own, so each press advances the game by two frames.
        feed->Up(0);
        Step();
    }
    std::shared_ptr<DebugParams> params;
    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(FishDebugOverlayTest, ItDrawsOnlyForTheHookedFishInADebugFight) {
    struct Case {
        const char* name;
        bool debug, fighting;
        bool drawn;
    } cases[] = {
        {"debug fight", true, true, true},
        {"no debug mode", false, true, false},
        {"no fight", true, false, false},
    };
    Fish* f = Hooked();
    // A second fish of the course, not hooked: it never draws.
    AddFish("LargeMouthBass", S::Small, {3, -1, 6});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params->isDebugMode = c.debug;
        fm()->IsFighting(c.fighting);
        // Set again for each case, so that every row starts from the same sub-phase.
        f->NowFightStatus(Fish::MoveSelectSubPhase::ReelInStayMove);  // a sub-phase that moves nothing
        Step();
        size_t buttons = 0;
        for (const GUICall& call : GUI::Calls())
            if (call.text == "HookOff") ++buttons;
        // The text is matched whole and counted, so a button drawn by the second fish as well
        // would give 2.
        EXPECT_EQ(buttons, c.drawn ? 1u : 0u);
    }
}

TEST_F(FishDebugOverlayTest, TheLabelsShowTheMovementState) {
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::ReelInStayMove);
    f->CurrentLayer(Fish::Layer::LayerC);
    f->CurrentPoint(4);
    Step();
    // Only y is scaled here: on a screen 1280 high the factor is 2 and the label at 300 is
    // expected at 600.
    const float sy = float(eng::Screen::height()) / 640.0f;
    struct Case {
        const char* text;  // the whole label
        float x, y;        // on the 960 x 640 grid
    } cases[] = {
        {"魚の思考Now:ReelInStayMove", 0, 300},
        {"目標ポイント：4", 0, 320},
        {"魚がいるLayer:LayerC", 0, 340},
        {"目標ポイント(企画仕様):22", 0, 360},  // layer C starts at 18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const GUICall* call = OverlayCall(c.text);
        ASSERT_NE(call, nullptr);
        // The lookup matches a prefix only; this catches trailing text, such as a point 40 found
        // when looking for 4.
        EXPECT_EQ(call->text, c.text);
        EXPECT_EQ(call->kind, GUICall::Kind::Label);
        EXPECT_NEAR(call->rect.x, c.x, 1e-3f);
        EXPECT_NEAR(call->rect.y, c.y * sy, 1e-3f);
    }
    // The values of these labels are left open; only their presence is checked.
    EXPECT_NE(OverlayCall("魚の思考Old:"), nullptr);
    EXPECT_NE(OverlayCall("リールアウト距離:"), nullptr);
    EXPECT_NE(OverlayCall("一つ前モーション:"), nullptr);
    EXPECT_NE(OverlayCall("現在モーション:"), nullptr);
}

TEST_F(FishDebugOverlayTest, TheButtonsEmptyTheGaugeAndThrowTheHookUnlessLanded) {
    feed = std::make_unique<test::TouchFeed>(engine());
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::ReelInStayMove);
    f->TensionGaugeValue(600.0f);
    Step();
    Press("HookGaugeClear");
    EXPECT_LT(f->TensionGaugeValue(), 10.0f);  // what the last frames added back
    // Emptying the gauge must not also end the fight.
    EXPECT_EQ(f->FishPhase(), Fish::Phase::FightMoveSelect);

    // The refused press comes first, because the accepted one takes the fish out of
    // FightMoveSelect.
    player->IsFished = true;
    Press("HookOff");
    EXPECT_EQ(f->FishPhase(), Fish::Phase::FightMoveSelect) << "a landed fish keeps its hook";
    player->IsFished = false;
    Press("HookOff");
    EXPECT_EQ(f->FishPhase(), Fish::Phase::HookOffMove);
}

TEST_F(FishDebugOverlayTest, TheAppealShowsOverEachFishWithAppealWhileTheLureIsRetrieved) {
    Fish* drawn = AddFish("LargeMouthBass", S::Small, {2, -1, 6});
    Fish* calm = AddFish("LargeMouthBass", S::Small, {-2, -1, 6});
    Step();
    drawn->GetComponent<SchoolChild>()->set_enabled(false);
    calm->GetComponent<SchoolChild>()->set_enabled(false);
    player->CurrentPhase = Player::Phase::WaitRitriave;
    drawn->AppealPoint(3.5f);
    Step();
    EXPECT_EQ(fm()->AppealText(drawn), nullptr) << "its flag is off";

    params->lureFishPointrDisp = true;
    struct Case {
        const char* name;
        bool fighting;
        Player::Phase phase;
        bool shown;
    } cases[] = {
        {"retrieving", false, Player::Phase::WaitRitriave, true},
        {"fighting", true, Player::Phase::WaitRitriave, false},
        {"not retrieving", false, Player::Phase::Init, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fm()->IsFighting(c.fighting);
        player->CurrentPhase = c.phase;
        // The fighting row gets a hooked object that is neither of the two fish.
        if (c.fighting) fm()->FightFish(eng::GameObject::Create("HookedStandIn"));
        Step();
        eng::GameObject* text = fm()->AppealText(drawn);
        // The text object must exist in the hidden rows too: hiding switches it inactive and does
        // not remove it.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->activeSelf(), c.shown);
        EXPECT_EQ(text->transform()->Find("Text")->gameObject()->GetComponent<eng::ui::Text>()->text(),
                  "3.50");
        // Checked in every row, so the text has to keep its place above the fish even while
        // hidden.
        EXPECT_LT(eng::Vector3::Distance(text->transform()->position(),
                                         drawn->transform()->position() + eng::Vector3(0, 0.15f, 0)),
                  1e-4f);
        EXPECT_EQ(text->transform()->localScale(), eng::Vector3(0.3f, 0.3f, 0.3f));
        EXPECT_EQ(fm()->AppealText(calm), nullptr) << "no appeal, no text";
    }
    // The text goes with its fish.
    eng::Ref<eng::GameObject> text = fm()->AppealText(drawn);
    eng::Destroy(drawn->gameObject());
    Step(2);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    EXPECT_FALSE(text);
}

// The count is that of the summary object's children, here 3, and it is drawn without a hooked
// fish or a fight.
TEST_F(FishDebugOverlayTest, ThePlacementsFishCountIsShownInADebugRun) {
    eng::GameObject* summary = eng::GameObject::Create("Summary");
    for (int i = 0; i < 3; ++i) eng::GameObject::Create("Point", summary->transform());
    fm()->set_Summary(summary);
    Step();
    EXPECT_NE(OverlayCall("魚配置総数:3"), nullptr);
    params->isDebugMode = false;
    Step();
    // Searched without the number, so that a label with any count would fail the test.
    EXPECT_EQ(OverlayCall("魚配置総数:"), nullptr);
}

}  // namespace
}  // namespace tarn
