// The two lists of words a player name may not contain: Japanese entries (each with at least one
// hiragana, katakana or kanji) matched exactly, English entries matched whatever the letter case.
#pragma once

#include <string>
#include <vector>

namespace tarn {

class NGWord {
  public:
    // Built once, before the first name check, as UTF-16 strings.
    static const std::vector<std::u16string>& Japanese();
    static const std::vector<std::u16string>& English();
};

}  // namespace tarn
