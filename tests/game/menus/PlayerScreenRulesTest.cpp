// The fixed rules of the options and the profile card: the web pages by platform and language, the
// weights in grams or pounds and the pictures of ids no game has.
#include <gtest/gtest.h>

#include "game/menus/OptionGUI.h"
#include "game/menus/ProfileGUI.h"
#include "game/menus/VibrationGUI.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

// Pins down static functions that turn a few plain values into a web address, a weight text or a
// sprite name. The tests compare the returned strings exactly, mostly from tables of cases, and
// build no screen and step no frame. An expected address is the host joined to a path, and the
// path depends on the page, the platform, the amazon flag and the language.
class PlayerScreenRules : public EngineFixture {};

TEST_F(PlayerScreenRules, WebPagesByPlatformDeviceAndLanguage) {
    using P = OptionGUI::Page;
    using F = OptionGUI::Platform;
    const std::string h = OptionGUI::WebHost();
    // Expected addresses below start with this same host, so a wrong host would match itself in
    // all sixteen cases. ASSERT stops the test here instead.
    ASSERT_EQ(h, "https://www.tarn-game.example/");
    struct Case {
        P page;
        F platform;
        bool amazon, english;
        std::string path;
    };
    // On Android the flag chooses between gp and amazon; IPhone gives ios, and Other gives the
    // amazon pages even with the flag off. Outside the Law rows, Japanese adds -jp before the
    // extension and English adds nothing: terms on Android with both flags false end in
    // gp-jp.html.
    const Case cases[] = {
        {P::TermsOfService, F::Android, false, false, "tarn2/terms/terms_of_service/gp-jp.html"},
        {P::TermsOfService, F::Android, true, true, "tarn2/terms/terms_of_service/amazon.html"},
        {P::TermsOfService, F::IPhone, false, true, "tarn2/terms/terms_of_service/ios.html"},
        {P::TermsOfService, F::Other, false, false, "tarn2/terms/terms_of_service/amazon-jp.html"},
        {P::PrivacyPolicy, F::Android, false, true, "tarn2/terms/privacy_policy/gp.html"},
        {P::PrivacyPolicy, F::Android, true, false, "tarn2/terms/privacy_policy/amazon-jp.html"},
        {P::PrivacyPolicy, F::IPhone, false, false, "tarn2/terms/privacy_policy/ios-jp.html"},
        {P::PrivacyPolicy, F::Other, false, true, "tarn2/terms/privacy_policy/amazon.html"},
        // The legal notice is the Google page on every Android device, and has no language ending.
        {P::Law, F::Android, false, true, "tarn2/terms/law/gp-jp.html"},
        {P::Law, F::Android, true, false, "tarn2/terms/law/gp-jp.html"},
        {P::Law, F::IPhone, false, true, "tarn2/terms/law/ios-jp.html"},
        {P::Law, F::Other, false, false, "tarn2/terms/law/amazon-jp.html"},
        {P::DataTakeoverGuide, F::Android, false, false, "tarn2/terms/data/gp-jp.html"},
        {P::DataTakeoverGuide, F::Android, true, true, "tarn2/terms/data/amazon.html"},
        {P::DataTakeoverGuide, F::IPhone, false, true, "tarn2/terms/data/ios.html"},
        {P::DataTakeoverGuide, F::Other, false, false, "tarn2/terms/data/amazon-jp.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionGUI::PageURL(c.page, c.platform, c.amazon, c.english), h + c.path) << c.path;
}

TEST_F(PlayerScreenRules, WeightsAndPictures) {
    // 1000 g / 453.592 g per pound = 2.2046 lbs.
    EXPECT_EQ(ProfileGUI::WeightText(1000.0f, true), "2.20");
    // Grams keep two decimals even for a whole number, and neither form carries its unit in the
    // text.
    EXPECT_EQ(ProfileGUI::WeightText(1000.0f, false), "1000.00");
    // Six significant digits fit in a float, so rounding to two places gives back the same
    // figures.
    EXPECT_EQ(ProfileGUI::WeightText(2345.67f, false), "2345.67");
    struct Case {
        int id;
        const char* face;
        const char* clothes;
    };
    // Ids are padded to three digits, 19 becoming 019. The valid range is 0 to 19; 20 and -1 lie
    // just outside its two ends and both fall back to picture 000.
    const Case cases[] = {{0, "icon_character000", "icon_character_body000"},
                          {19, "icon_character019", "icon_character_body019"},
                          {20, "icon_character000", "icon_character_body000"},
                          {-1, "icon_character000", "icon_character_body000"}};
    for (const Case& c : cases) {
        // Face and clothes are checked for the same id, so the two pictures must share one range
        // and one fallback.
        EXPECT_EQ(ProfileGUI::FaceSprite(c.id), c.face) << c.id;
        EXPECT_EQ(ProfileGUI::ClothesSprite(c.id), c.clothes) << c.id;
    }
    // The first argument picks on or off, the second the language ending: false gives jp, true
    // gives en.
    EXPECT_EQ(VibrationGUI::SwitchSprite(true, false), "op_button00_vibration_on_jp");
    EXPECT_EQ(VibrationGUI::SwitchSprite(false, true), "op_button00_vibration_off_en");
}

}  // namespace
}  // namespace tarn::test
