/*
 * Checks the black and white screen fades frame by frame: the opacity along the curve, when a
 * filter is shown or hidden, and when the end message is sent. Each test starts fades on one Fade
 * object and steps a fixed number of frames, 30 to the second, so a fade of 0.5 s takes 15. The
 * two receivers count the messages, which tells who was called and how often. A filter's opacity
 * and its shown state are read separately because they can disagree.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/online/NCMBEventManager.h"
#include "game/screen/Fade.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::Fade;

// Counts the end messages a fade sends it.
class FadeReceiver : public eng::Behaviour {
  public:
    void X() { ++x; }
    void Y() { ++y; }
    int x = 0, y = 0;
    TARN_METHODS(FadeReceiver, X, Y);
};

class FadeTest : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fade = eng::GameObject::Create("Fade")->AddComponent<Fade>();
        a = eng::GameObject::Create("A")->AddComponent<FadeReceiver>();
        b = eng::GameObject::Create("B")->AddComponent<FadeReceiver>();
    }
    float Black() const { return Fade::FilterAlpha(fade->filter.Get()); }
    float White() const { return Fade::FilterAlpha(fade->m_WhiteFilter.Get()); }
    bool BlackShown() const { return fade->filter->activeSelf(); }
    bool WhiteShown() const { return fade->m_WhiteFilter->activeSelf(); }
    // A fade asked for between frames starts in the next frame and moves from the one after.
    void StepElapsed(int frames) { Step(1 + frames); }

    Fade* fade = nullptr;
    FadeReceiver* a = nullptr;
    FadeReceiver* b = nullptr;
};

TEST_F(FadeTest, AFadeOutRunsOnRealTimeAndEndsOnce) {
    // With scaled time stopped, the fade can advance on real time alone.
    eng::Time::set_timeScale(0);
    fade->FadeOut(0.5f, a->gameObject(), "X");
    EXPECT_TRUE(BlackShown());
    // 1 - 2^(-10 t / 0.5): t = 0.1 s gives 0.75, t = 0.2 s 0.9375.
    StepElapsed(3);
    EXPECT_NEAR(Black(), 0.75f, 1e-4f);
    Step(3);
    EXPECT_NEAR(Black(), 0.9375f, 1e-4f);
    Step(8);  // t = 0.4667
    EXPECT_EQ(a->x, 0);
    Step(1);  // t = 0.5: the curve's value 1 - 2^-10, within 0.1 % of opaque
    EXPECT_EQ(a->x, 1);
    EXPECT_NEAR(Black(), 0.9990234f, 1e-6f);
    // A second of further frames would show a message sent twice.
    Step(30);
    EXPECT_EQ(a->x, 1);
    EXPECT_TRUE(BlackShown()) << "the black stays up after a fade-out";
}

TEST_F(FadeTest, AFadeInFromNothingStillEndsAndHidesTheIndicatorAtOnce) {
    auto* backend = eng::GameObject::Create("NCMBEventManager")->AddComponent<tarn::NCMBEventManager>();
    // One open connection turns the indicator on, so that the fade-in has something to hide.
    backend->AddSyncConnectingCount_Load(1);
    ASSERT_TRUE(backend->ConnectingIndicator()->activeSelf());
    fade->FadeIn(0.5f, a->gameObject(), "X");
    EXPECT_FALSE(backend->IsSyncConnectingLoad()) << "hidden when the fade-in starts";
    EXPECT_FALSE(backend->ConnectingIndicator()->activeSelf());
    // A fade-in does not bring up a filter that was hidden, yet it still runs its full time and
    // sends its message.
    EXPECT_FALSE(BlackShown());
    StepElapsed(15);
    EXPECT_EQ(a->x, 1);
    EXPECT_FALSE(BlackShown());
}

TEST_F(FadeTest, AFadeInNeverCreatesTheBackendManager) {
    fade->FadeIn();
    StepElapsed(16);
    // A fade-in looks for the manager to hide its indicator, but must not bring one into being by
    // looking.
    EXPECT_FALSE(tarn::NCMBEventManager::IsCreateAlive());
}

TEST_F(FadeTest, OneEndMessageSlotForAllFades) {
    fade->FadeOut(0.5f, a->gameObject(), "X");
    StepElapsed(5);
    // Replaces the recorded receiver and method while the fade-out is still running, so A is never
    // told of its own fade's end.
    fade->FadeIn(0.5f, b->gameObject(), "Y");
    StepElapsed(10);  // the fade-out ends, with the fade-in's message
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(b->y, 1);
    Step(5);  // the fade-in ends
    EXPECT_EQ(b->y, 2);
    EXPECT_FALSE(BlackShown());
}

TEST_F(FadeTest, InitFadeHoldsTheBlackUnseenAndClearsTheMessage) {
    fade->FadeIn(0.5f, a->gameObject(), "X");
    fade->InitFade(0.3f);
    StepElapsed(4);
    EXPECT_FLOAT_EQ(Black(), 1.0f) << "both tweens write; the later one wins";
    EXPECT_FALSE(BlackShown());
    // Together with the frames above this is 0.8 s, past the end of both the 0.5 s and the 0.3 s
    // tween.
    Step(20);
    EXPECT_EQ(a->x, 0) << "InitFade cleared the recorded message";
}

TEST_F(FadeTest, TheWhiteFilterStaysUntilAWhiteFadeInEnds) {
    fade->WhiteFadeOut(0.9f, a->gameObject(), "X");
    EXPECT_TRUE(WhiteShown());
    // 0.9 s is 27 frames.
    StepElapsed(27);
    EXPECT_EQ(a->x, 1);
    EXPECT_NEAR(White(), 0.9990234f, 1e-6f);
    Step(30);
    EXPECT_TRUE(WhiteShown());
    fade->WhiteFadeIn(0.3f, a->gameObject(), "Y");
    // 0.3 s is 9 frames: the filter is still up after 8 and goes on the ninth, together with the
    // message.
    StepElapsed(8);
    EXPECT_TRUE(WhiteShown());
    Step(1);
    EXPECT_FALSE(WhiteShown());
    EXPECT_EQ(a->y, 1);
    EXPECT_FALSE(BlackShown()) << "the black filter was never touched";
}

TEST_F(FadeTest, NoTargetOrNoNameSendsNothingAndAMissingMethodIsALogLine) {
    fade->FadeOut(0.1f, nullptr, "X");
    StepElapsed(3);
    fade->FadeOut(0.1f, a->gameObject(), "");
    StepElapsed(3);
    EXPECT_EQ(a->x, 0);
    // Opened after the two silent fades, so their frames cannot supply the line looked for.
    eng::LogCapture log;
    fade->FadeIn(0.1f, a->gameObject(), "NoSuchMethod");
    StepElapsed(3);
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_FALSE(BlackShown()) << "the fade is over all the same";
}

TEST_F(FadeTest, TheFaderAndAFadeUnderWaySurviveASceneLoad) {
    // The next scene brings a Fade of its own, which has to give way to the one that is already
    // running.
    eng::SceneManager::RegisterScene(
        "FadeNext", [](eng::Scene&) { eng::GameObject::Create("Fade")->AddComponent<Fade>(); });
    fade->FadeOut(0.5f);
    StepElapsed(5);
    eng::SceneManager::LoadScene("FadeNext");
    // With the 5 frames before the load this passes the 15 that the fade needs, so it must have
    // gone on through the load to reach its end value.
    Step(12);
    EXPECT_EQ(eng::FindObjectsOfType<Fade>().size(), 1u);
    EXPECT_EQ(Fade::Instance(), fade);
    EXPECT_NEAR(Black(), 0.9990234f, 1e-6f);  // the curve's value at the end time
    EXPECT_TRUE(BlackShown());
}

}  // namespace
