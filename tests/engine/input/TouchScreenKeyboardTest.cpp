// The desktop's stand-in for the phone keyboard: it types the frame's text after the frame it
// opened in, the first text starts selected (the first key replaces it), Backspace drops one whole
// character, Return finishes, and the back key cancels with the first text given back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

class KeyboardStandIn : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        EngineFixture::TearDown();
    }
    // One frame with its keys, then the keyboard reads them, as its holder's Update does.
    void Frame(eng::TouchScreenKeyboard& k) {
        Step();
        k.Poll();
    }
    std::unique_ptr<tarn::test::TouchFeed> feed;
};

TEST_F(KeyboardStandIn, TypingReplacesTheFirstTextThenEditsAndReturnFinishes) {
    auto k = eng::TouchScreenKeyboard::Open("Default01");
    k->Poll();  // the frame it opened in types nothing
    EXPECT_EQ(k->text(), "Default01");
    EXPECT_TRUE(eng::TouchScreenKeyboard::visible());
    feed->Type("Bas");
    Frame(*k);
    EXPECT_EQ(k->text(), "Bas");
    feed->Type("sé");
    Frame(*k);
    EXPECT_EQ(k->text(), "Bassé");
    feed->Key(eng::KeyCode::Backspace);
    Frame(*k);
    EXPECT_EQ(k->text(), "Bass") << "the two bytes of é go together";
    Frame(*k);
    EXPECT_FALSE(k->done());
    feed->Key(eng::KeyCode::Return);
    Frame(*k);
    EXPECT_TRUE(k->done());
    EXPECT_FALSE(k->wasCanceled());
    EXPECT_EQ(k->text(), "Bass");
    // Still taking the keys in the frame it closed in; free in the next.
    EXPECT_TRUE(eng::TouchScreenKeyboard::visible());
    Step();
    EXPECT_FALSE(eng::TouchScreenKeyboard::visible());
}

TEST_F(KeyboardStandIn, BackspaceFirstClearsAndTheBackKeyCancels) {
    auto k = eng::TouchScreenKeyboard::Open("Angler");
    feed->Key(eng::KeyCode::Backspace);
    Frame(*k);
    EXPECT_EQ(k->text(), "");
    feed->Type("xy\n\t");
    Frame(*k);
    EXPECT_EQ(k->text(), "xy") << "a one-line keyboard drops line breaks and tabs";
    feed->Key(eng::KeyCode::Escape);
    Frame(*k);
    EXPECT_TRUE(k->done());
    EXPECT_TRUE(k->wasCanceled());
    EXPECT_EQ(k->text(), "Angler");
}

TEST_F(KeyboardStandIn, ANewKeyboardClosesTheOldOne) {
    auto first = eng::TouchScreenKeyboard::Open("one");
    auto second = eng::TouchScreenKeyboard::Open("two");
    EXPECT_TRUE(first->done());
    EXPECT_TRUE(first->wasCanceled());
    EXPECT_FALSE(second->done());
}

}  // namespace
