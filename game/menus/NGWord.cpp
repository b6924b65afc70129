/*
 * Holds the two word tables and hands them out by reference; the comparison with a name is left to
 * the caller. Each table is a function-local static, built on the first call of its accessor and
 * kept until the program ends, so callers may hold on to the reference.
 */
#include "game/menus/NGWord.h"

#include <initializer_list>

namespace tarn {

namespace {
std::vector<std::u16string> NgWordList(std::initializer_list<const char16_t*> words) {
    std::vector<std::u16string> out;
    out.reserve(words.size());
    for (const char16_t* w : words) out.emplace_back(w);
    return out;
}
}  // namespace

// One word may be listed in hiragana, katakana, kanji and half-width katakana. Exact matching
// compares code units, so no spelling covers another and each form needs its own entry.
const std::vector<std::u16string>& NGWord::Japanese() {
    static const std::vector<std::u16string> list = NgWordList({
        u"死ね",   u"しね",   u"シネ",     u"氏ね",     u"殺す",   u"ころす", u"コロス",   u"殺",
        u"死",     u"馬鹿",   u"ばか",     u"バカ",     u"あほ",   u"アホ",   u"阿呆",     u"くそ",
        u"クソ",   u"糞",     u"うんこ",   u"ウンコ",   u"ちんこ", u"チンコ", u"ちんぽ",   u"チンポ",
        u"まんこ", u"マンコ", u"きもい",   u"キモイ",   u"ぶす",   u"ブス",   u"でぶ",     u"デブ",
        u"はげ",   u"ハゲ",   u"かす",     u"カス",     u"ごみ",   u"ゴミ",   u"くず",     u"クズ",
        u"屑",     u"変態",   u"へんたい", u"ヘンタイ", u"えろ",   u"エロ",   u"せっくす", u"セックス",
        u"れいぷ", u"レイプ", u"強姦",     u"売春",     u"淫",     u"犯す",   u"きちがい", u"キチガイ",
        u"基地外", u"池沼",   u"障害者",   u"在日",     u"ﾊﾞｶ",    u"ｱﾎ",     u"ｸｿ",       u"ｼﾈ",
        u"ｴﾛ",
    });
    return list;
}

// One spelling per word is enough here, because letter case is ignored when matching.
const std::vector<std::u16string>& NGWord::English() {
    static const std::vector<std::u16string> list = NgWordList({
        u"Fuck",  u"Fuk",      u"Fck",          u"Shit",    u"Bitch",    u"Bastard", u"Cunt",   u"Dick",
        u"Pussy", u"Whore",    u"Slut",         u"Nigger",  u"Nigga",    u"Faggot",  u"Retard", u"Wanker",
        u"Wank",  u"Bollocks", u"Twat",         u"Prick",   u"Penis",    u"Vagina",  u"Porn",   u"Sex",
        u"Rape",  u"Rapist",   u"Nazi",         u"Hitler",  u"Suicide",  u"Dildo",   u"Boob",   u"Tits",
        u"Anus",  u"Orgasm",   u"Motherfucker", u"Asshole", u"Arsehole", u"Douche",  u"Scum",   u"Spastic",
        u"Chink", u"Kike",     u"Terrorist",
    });
    return list;
}

}  // namespace tarn
