// The name rules: what is refused and why (first rule that hits wins), and how an accepted name is
// cut. Lengths count UTF-16 units; the cut keeps 6 when a full-width capital or digit is present,
// else 10. Japanese and English names alike, full-width, half-width and mixed.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/NGWord.h"
#include "game/menus/TextInput.h"

namespace tarn {
namespace {

using Err = TextInput::InputErrorInfo;

struct NameCase {
    const char* name;
    Err expected;  // None: accepted
    const char* why;
};

// Worked from the rule: length < 2, then a space (U+0020, U+3000), then any Japanese script, then an
// English list entry ignoring case.
const NameCase kNameCases[] = {
    {"", Err::LengthError, "empty"},
    {"a", Err::LengthError, "one half-width letter"},
    {"あ", Err::LengthError, "one hiragana: the length rule comes first"},
    {"Ａ", Err::LengthError, "one full-width letter"},
    {"ab", Err::None, "two letters are enough"},
    {"Bass Pro", Err::SpaceError, "a space between two words"},
    {" ab", Err::SpaceError, "a leading space"},
    {"ab ", Err::SpaceError, "a trailing space"},
    {"ab\u3000cd", Err::SpaceError, "an ideographic space"},
    {"\u3000\u3000", Err::SpaceError, "two ideographic spaces"},
    {"たろう", Err::HalfKatakana, "hiragana"},
    {"タロウ", Err::HalfKatakana, "full-width katakana"},
    {"ﾀﾛｳ", Err::HalfKatakana, "half-width katakana"},
    {"太郎", Err::HalfKatakana, "kanji"},
    {"Taroう", Err::HalfKatakana, "letters mixed with one hiragana"},
    {"aー", Err::HalfKatakana, "the long-vowel mark"},
    {"㐀a", Err::HalfKatakana, "a kanji of the extension block"},
    {"ばかFuck", Err::HalfKatakana, "Japanese script wins over a forbidden word"},
    {"バカ", Err::HalfKatakana, "a Japanese list entry is refused as Japanese script"},
    {"xxFUCKxx", Err::NGWord, "an English entry inside, upper case"},
    {"fuckfish", Err::NGWord, "an English entry at the start, lower case"},
    {"ShItTy", Err::NGWord, "mixed case"},
    {"Bass123", Err::None, "letters and digits"},
    {"ＡＢＣ", Err::None, "full-width capitals"},
    {"１２３４５６７", Err::None, "full-width digits"},
    {"ａｂｃｄｅｆｇ", Err::None, "full-width small letters"},
    {"abcdefghijkl", Err::None, "too long is cut, not refused"},
    {"Ｆｕｃｋ", Err::None, "a full-width spelling is not the ASCII entry"},
};

TEST(TextInputTest, WordChackRefusesByTheFirstRuleThatHits) {
    for (const NameCase& c : kNameCases) {
        Err error = Err::None;
        const bool refused = TextInput::WordChack(c.name, error);
        EXPECT_EQ(refused, c.expected != Err::None) << c.why << ": \"" << c.name << "\"";
        EXPECT_EQ(error, c.expected) << c.why << ": \"" << c.name << "\"";
    }
}

TEST(TextInputTest, AnAcceptedNameLeavesTheErrorAsItWas) {
    Err error = Err::SpaceError;
    EXPECT_FALSE(TextInput::WordChack("Angler", error));
    EXPECT_EQ(error, Err::SpaceError);
}

struct CutCase {
    const char* name;
    const char* kept;
    const char* why;
};

const CutCase kCutCases[] = {
    {"abcdefghijkl", "abcdefghij", "twelve half-width letters keep ten"},
    {"abcdefghij", "abcdefghij", "ten stay ten"},
    {"１２３４５６７", "１２３４５６", "seven full-width digits keep six"},
    {"ＡＢＣＤＥＦＧ", "ＡＢＣＤＥＦ", "seven full-width capitals keep six"},
    {"ａｂｃｄｅｆｇ", "ａｂｃｄｅｆｇ", "full-width small letters count as half-width: limit 10"},
    {"abＣdefgh", "abＣdef", "one full-width capital sets the limit of 6"},
    {"ab１", "ab１", "short names stay"},
    // Nine letters and one character outside the 16-bit range: 11 units. Ten would split the pair;
    // the character goes whole.
    {"abcdefghi\U0001F41F", "abcdefghi", "a split pair is dropped whole"},
    {"abcdefgh\U0001F41F", "abcdefgh\U0001F41F", "ten units with a whole pair stay"},
};

TEST(TextInputTest, RemoveOutLengthCutsToTheLimitOfTheName) {
    for (const CutCase& c : kCutCases) EXPECT_EQ(TextInput::RemoveOutLength(c.name, c.name), c.kept) << c.why;
}

TEST(TextInputTest, CharacterClassesFollowTheirCodeRanges) {
    struct ClassCase {
        bool (*test)(const std::string&);
        const char* in;
        bool expected;
        const char* why;
    };
    const ClassCase cases[] = {
        {TextInput::IsHalfKatakana, "\uFF65", true, "first half-width katakana"},
        {TextInput::IsHalfKatakana, "\uFF9F", true, "last half-width katakana"},
        {TextInput::IsHalfKatakana, "\uFFA0", false, "past the half-width block"},
        {TextInput::IsHiragana, "\u3041", true, "small a"},
        {TextInput::IsHiragana, "\u30A0", true, "the double hyphen"},
        {TextInput::IsHiragana, "\u30A1", false, "katakana small a"},
        {TextInput::IsFullwidthKatakana, "\u31F0", true, "katakana extension"},
        {TextInput::IsFullwidthKatakana, "\u3099", true, "combining voiced mark"},
        {TextInput::IsKanji, "\u9FCF", true, "last of the main block"},
        {TextInput::IsKanji, "\u9FD0", false, "just past it"},
        {TextInput::IsKanji, "\uF900", true, "compatibility kanji"},
        {TextInput::IsFullAlphabet, "\uFF21", true, "full-width A"},
        {TextInput::IsFullAlphabet, "\uFF41", false, "full-width small a"},
        {TextInput::IsFullNumber, "\uFF19", true, "full-width 9"},
        {TextInput::IsFullwidth, "\uFF41\uFF42", false, "small full-width letters only"},
        {TextInput::IsFullwidth, "a\uFF10", true, "a full-width digit"},
        {TextInput::IsSpace, "a\u3000", true, "ideographic space"},
        {TextInput::IsSpace, "a\tb", false, "a tab is not a space here"},
    };
    for (const ClassCase& c : cases) EXPECT_EQ(c.test(c.in), c.expected) << c.why;
}

TEST(TextInputTest, LengthsCountSixteenBitUnits) {
    EXPECT_EQ(TextInput::ToUtf16("ab").size(), 2u);
    EXPECT_EQ(TextInput::ToUtf16("あい").size(), 2u);
    EXPECT_EQ(TextInput::ToUtf16("\U0001F41F").size(), 2u);
    EXPECT_TRUE(TextInput::IsLengthCheck("a"));
    // One character outside the 16-bit range is two units: long enough.
    EXPECT_FALSE(TextInput::IsLengthCheck("\U0001F41F"));
    // A broken byte is one replacement unit, and the round trip keeps whole characters.
    EXPECT_EQ(TextInput::ToUtf16("a\xff"), std::u16string(u"a\ufffd"));
    EXPECT_EQ(TextInput::ToUtf8(TextInput::ToUtf16("釣りＡ\U0001F41F")), "釣りＡ\U0001F41F");
}

TEST(TextInputTest, TheWordListsKeepTheirShapes) {
    // Every Japanese entry holds Japanese script; every English one is 2..12 ASCII letters with a
    // capital first letter.
    for (const std::u16string& w : NGWord::Japanese()) {
        const std::string s = TextInput::ToUtf8(w);
        EXPECT_TRUE(TextInput::IsHiragana(s) || TextInput::IsFullwidthKatakana(s) || TextInput::IsKanji(s) ||
                    TextInput::IsHalfKatakana(s))
            << s;
        EXPECT_GE(w.size(), 1u);
        EXPECT_LE(w.size(), 8u);
    }
    for (const std::u16string& w : NGWord::English()) {
        EXPECT_GE(w.size(), 2u);
        EXPECT_LE(w.size(), 12u);
        EXPECT_TRUE(w[0] >= u'A' && w[0] <= u'Z') << TextInput::ToUtf8(w);
        for (char16_t c : w) EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
    }
    // Fishing names get through: no entry hides in the game's own words.
    for (const char* fine :
         {"BassKing", "Jerkbait", "Angler", "Crappie", "Pike", "Killer", "Canal", "Bass99"})
        EXPECT_FALSE(TextInput::IsNGWord(fine)) << fine;
}

}  // namespace
}  // namespace tarn
