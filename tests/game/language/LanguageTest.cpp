/*
 * Checks that the device language decides the game language and that label texts, sprite names and
 * language-bound objects follow it. The fixture points the resources at the test texts and starts
 * in English. UseDevice installs another device description and resets the language manager, so it
 * has to run before the label, sprite or object that should see the new language is built. Labels
 * are read back through their text component, and errors through a log capture opened before the
 * step that reports them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "engine/io/Resources.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "engine/ui/Text.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/language/LanguageSpriteSwitch.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/SpriteLocalization.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::AutoTextSetter;
using tarn::LanguageManager;
using tarn::SystemLanguage;

class Language : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Resources::SetRoot(TARN_TEST_FIXTURES "/text");
        UseDevice("en");
    }
    void TearDown() override {
        LanguageManager::Reset();
        // Sprite keeps this hook statically, so the name swap installed by one test would
        // otherwise reach the sprites of later tests.
        eng::Sprite::SetAwakeHook(nullptr);
        EngineFixture::TearDown();
    }
    void UseDevice(const std::string& lang) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang, "1.0.0"));
        // Drops the language already chosen, so that the next Instance() decides from the device
        // just set.
        LanguageManager::Reset();
    }
    AutoTextSetter* Label(const std::string& file, int pages, bool loop, bool noUnderBar = false,
                          bool dual = false) {
        // The scope lasts until the return, which leaves time to fill in the fields before the
        // label loads its text. The caller finds the first page already showing, without stepping
        // a frame.
        eng::BuildScope build;
        auto* go = eng::GameObject::Create("label");
        go->AddComponent<eng::ui::Text>();
        auto* setter = go->AddComponent<AutoTextSetter>();
        setter->textFileName = file;
        setter->pageNum = pages;
        setter->isLoop = loop;
        setter->isNotUnderBar = noUnderBar;
        setter->isDual = dual;
        return setter;
    }
    static std::string Shown(AutoTextSetter* s) { return s->GetComponent<eng::ui::Text>()->text(); }
};

TEST_F(Language, TheDeviceLanguageChoosesJapaneseOrEnglish) {
    struct Case {
        const char* device;
        SystemLanguage expected;
    };
    // French has no texts of its own here and falls back to English.
    for (const Case& c : {Case{"ja", SystemLanguage::Japanese}, Case{"fr", SystemLanguage::English},
                          Case{"en", SystemLanguage::English}}) {
        UseDevice(c.device);
        EXPECT_EQ(LanguageManager::Instance().inLanguage, c.expected) << c.device;
    }
    // The loop ended on an English device, so two changes, there and back, must end on English
    // again.
    LanguageManager::Instance().ChangeLanguage();
    LanguageManager::Instance().ChangeLanguage();
    EXPECT_EQ(LanguageManager::Instance().inLanguage, SystemLanguage::English);
}

TEST_F(Language, TextPathsFollowPagesUnderBarsAndDigits) {
    struct Case {
        int pages;
        bool notUnderBar, dual;
        const char* path;
    };
    // All cases ask for page 1. With 0 or 1 pages there is no suffix, whatever the flags say. From
    // 2 pages on the number is added, after an underscore unless notUnderBar is set, and padded to
    // two digits when dual is set: _1, _01, 1, 01.
    const Case kCases[] = {{0, false, false, "Text/en/N"},   {1, true, true, "Text/en/N"},
                           {2, false, false, "Text/en/N_1"}, {2, false, true, "Text/en/N_01"},
                           {2, true, false, "Text/en/N1"},   {2, true, true, "Text/en/N01"}};
    for (const auto& c : kCases)
        EXPECT_EQ(AutoTextSetter::LocalizedPath("N", 1, c.pages, c.notUnderBar, c.dual), c.path) << c.path;
    // Padding fills up to two digits and no further, so page 11 gets no extra zero.
    EXPECT_EQ(AutoTextSetter::LocalizedPath("N", 11, 12, false, true), "Text/en/N_11");
    UseDevice("ja");
    // The Japanese folder is named jp, although the device reports ja.
    EXPECT_EQ(AutoTextSetter::LocalizedPath("connect/server_error", 0, 0, false, false),
              "Text/jp/connect/server_error");
}

TEST_F(Language, PagesWrapOrStopAndMissingTextsAreReported) {
    // Three pages are numbered 0 to 2. Two steps reach the last one, the third wraps to 0, and a
    // step back from 0 wraps to 2.
    AutoTextSetter* looped = Label("tutorial/guide", 3, true);
    EXPECT_EQ(Shown(looped), "page 0");
    looped->NextPage();
    looped->NextPage();
    EXPECT_TRUE(looped->IsLasPage());
    looped->NextPage();
    EXPECT_EQ(Shown(looped), "page 0");
    looped->PrevPage();
    EXPECT_EQ(Shown(looped), "page 2");

    // The last argument asks for two-digit page names, so this label reads a different set of
    // files. Without looping, a step back stays on 00, and four steps forward stop on 02 instead
    // of running past it.
    AutoTextSetter* stopping = Label("tutorial/guide", 3, false, false, true);
    stopping->PrevPage();
    EXPECT_EQ(Shown(stopping), "page 00");
    for (int i = 0; i < 4; ++i) stopping->NextPage();
    EXPECT_EQ(Shown(stopping), "page 02");

    EXPECT_EQ(Shown(Label("tutorial/guide", 1, false)), "single") << "one page: no suffix";
    AutoTextSetter* unchanged = Label("tutorial/guide", 0, false);
    unchanged->setTextFileName("", 0);
    EXPECT_EQ(Shown(unchanged), "single");

    // A label loads its text while it is being built, so the capture must be open before Label is
    // called.
    eng::LogCapture log;
    AutoTextSetter* missing = Label("tutorial/nothing", 0, false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing:Text/en/tutorial/nothing"));
    EXPECT_EQ(Shown(missing), "");
}

TEST_F(Language, UnlocalisedTextsGetTheirReplacements) {
    // The path is passed whole, with no language folder, and GetText applies the replacements
    // itself, without any label object.
    auto text = AutoTextSetter::GetText("Text/misc/names");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "碧古鱼 and 大口黑鲈 and 碧古鱼");
}

TEST_F(Language, SpriteNamesSwapToTheGameLanguage) {
    struct Case {
        const char* device;
        const char* name;
        const char* result;
        bool changed;
    };
    // Only the lower-case endings _jp and _en are swapped; the upper-case ones stay as they are.
    // The result tells whether the name changed, while the output string receives a usable name
    // either way.
    const Case kCases[] = {
        {"ja", "tu_title_01_jp", "tu_title_01_jp", false},
        {"ja", "tu_title_01_en", "tu_title_01_jp", true},
        {"en", "tu_title_01_jp", "tu_title_01_en", true},
        {"en", "tu_title_01_en", "tu_title_01_en", false},
        {"en", "icon_JP", "icon_JP", false},
        {"ja", "icon_EN", "icon_EN", false},
    };
    for (const auto& c : kCases) {
        UseDevice(c.device);
        std::string out;
        EXPECT_EQ(tarn::SpriteLocalization::MakeLocalizedSpriteName(c.name, out), c.changed) << c.name;
        EXPECT_EQ(out, c.result) << c.device << " " << c.name;
    }
}

TEST_F(Language, PlainSpritesSwapAtCreationClippedOnesDoNot) {
    // Names are swapped while a sprite is being created, so the hook must be in place before the
    // first sprite.
    tarn::SpriteLocalization::Install();
    auto* plain = eng::GameObject::Create("plain")->AddComponent<eng::Sprite>("Lang", "tu_title_01_jp");
    EXPECT_EQ(plain->CurrentSpriteName().value_or(""), "tu_title_01_en");
    auto* clipped =
        eng::GameObject::Create("clipped")->AddComponent<eng::ClippedSprite>("Lang", "tu_title_01_jp");
    EXPECT_EQ(clipped->CurrentSpriteName().value_or(""), "tu_title_01_jp");
    eng::LogCapture log;
    // A sprite created without a name, and a switch on an object without a sprite, both report an
    // error that names the object, so it can be found in the scene.
    eng::GameObject::Create("blank")->AddComponent<eng::Sprite>();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "sprite = blank"));
    eng::GameObject::Create("nosprite")->AddComponent<tarn::LanguageSpriteSwitch>();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nosprite:LanguageSpriteSwitch"));
}

TEST_F(Language, LanguageOnlyObjects) {
    auto make = [](tarn::LanguageSwitch::Langauge lang) {
        // As with the labels, the language is set inside the scope, because the object has already
        // been switched on or off when the lambda returns.
        eng::BuildScope build;
        auto* go = eng::GameObject::Create("only");
        go->AddComponent<tarn::LanguageSwitch>()->langauge = lang;
        return go;
    };
    EXPECT_FALSE(make(tarn::LanguageSwitch::Langauge::Japanese)->activeSelf());
    EXPECT_TRUE(make(tarn::LanguageSwitch::Langauge::other)->activeSelf());
    UseDevice("ja");
    EXPECT_TRUE(make(tarn::LanguageSwitch::Langauge::Japanese)->activeSelf());
}

}  // namespace
