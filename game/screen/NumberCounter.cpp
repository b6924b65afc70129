/*
 * Splits an integer into decimal digits, from the highest place value down, and gives each place
 * the sprite named by the current prefix and its digit. SetNum is the centre: it holds the value
 * in range, picks the prefix, decides which places show and then applies the alignment. The
 * highest place value is worked out in Awake or on first use, and the last value is kept so that
 * SetActive can hide the leading places again.
 */
#include "game/screen/NumberCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tarn {

// Four places give 1000, one place gives 1. An empty row leaves the base at 0, which SetNum reads
// as nothing to draw.
void NumberCounter::CalcDivisionBase() {
    if (numbers.empty()) return;
    // Nine places reach the top of an int; more would overflow the place values.
    if (numbers.size() > 9)
        eng::Log::Warning(eng::Format("NumberCounter on {0}: {1} places; only the last nine can show digits",
                                      gameObject()->name(), numbers.size()));
    const size_t places = std::min<size_t>(numbers.size(), 9);
    int base = 1;
    for (size_t i = 1; i < places; ++i) base *= 10;
    mDivisionBase = base;
}

void NumberCounter::CalcRunkUpFontName() {
    if (rankUpChangeFontName.empty()) {
        nowSpriteName = baseSpriteName;
        return;
    }
    nowSpriteName = rankUpChangeFontName.front().spriteName;
    // The last entry whose rankNum is reached wins, so the list must be in ascending order. With
    // entries at 0 and 100, a value of 150 takes the second prefix; a value below them all takes
    // the first.
    for (const auto& entry : rankUpChangeFontName) {
        if (entry.rankNum <= nowNum) nowSpriteName = entry.spriteName;
    }
}

void NumberCounter::ShowPlace(size_t i, bool show) {
    eng::BaseSprite* s = numbers[i].Get();
    if (!s) return;
    s->gameObject()->SetActive(show);
    s->set_rendererEnabled(show);
}

void NumberCounter::SetNum(int num) {
    if (mDivisionBase == 0) CalcDivisionBase();
    if (mDivisionBase == 0) return;
    // No digit set has images for more than one digit or a minus sign: hold the value in the row.
    const int top = mDivisionBase * 10 - 1;
    // With four places top is 9999, so 12000 is shown as 9999 and -5 as 0. NowNum then reports the
    // held value too.
    if (num < 0 || num > top) {
        const int held = std::clamp(num, 0, top);
        eng::Log::Warning(eng::Format("NumberCounter on {0}: {1} does not fit {2} places; {3} is shown",
                                      gameObject()->name(), num, numbers.size(), held));
        num = held;
    }
    // Stored before the prefix is chosen, because that choice reads nowNum.
    mDispNum = nowNum = num;
    CalcRunkUpFontName();

    const size_t n = numbers.size();
    std::vector<std::string> names(n);
    std::vector<bool> shown(n, false);
    // 305 in five places starts at p 10000 and yields the digits 0, 0, 3, 0, 5.
    int p = mDivisionBase, r = num;
    for (size_t i = 0; i < n; ++i) {
        const int digit = (r == 0 || p == 0) ? 0 : r / p;
        names[i] = nowSpriteName + std::to_string(digit);
        if (eng::BaseSprite* s = numbers[i].Get()) s->SetSprite(names[i]);
        if (p != 0) r %= p;
        // Comparing the whole value with p keeps inner zeros such as the one in 305, and p below
        // 10 keeps the ones place, so zero is drawn as a single 0.
        shown[i] = digit != 0 || p < 10 || mDispNum >= p;
        if (align != Type::ZeroAligned) ShowPlace(i, shown[i]);
        p /= 10;
    }
    if (align == Type::ZeroAligned) return;

    if (align == Type::LeftAligned) {
        // Images move between places while the sprites stay put: for 305 in five places f is 2, so
        // places 0 to 2 take the images of 2 to 4 and the last two are hidden.
        const size_t f = size_t(std::find(shown.begin(), shown.end(), true) - shown.begin());
        if (f > 0 && f < n) {
            for (size_t j = 0; j < n; ++j) {
                const bool moved = j + f < n;
                if (moved) {
                    if (eng::BaseSprite* s = numbers[j].Get()) s->SetSprite(names[j + f]);
                }
                shown[j] = moved;
                ShowPlace(j, moved);
            }
        }
    }
    if (align == Type::CenterAligned) AlignCenter(shown);
}

// Spreads the k shown places evenly about the mean position of the row, spaced by the widest shown
// sprite: three places 20 wide sit at -20, 0 and 20 from it. Hidden places are put on the mean
// itself; with every place assigned, the mean is therefore unchanged and repeated calls don't make
// the row drift.
void NumberCounter::AlignCenter(const std::vector<bool>& shown) {
    const size_t n = numbers.size();
    eng::Vector3 c;
    size_t k = 0;
    float w = 0;
    for (size_t i = 0; i < n; ++i) {
        eng::BaseSprite* s = numbers[i].Get();
        if (!s) continue;
        c += s->transform()->localPosition();
        if (shown[i]) {
            ++k;
            w = std::max(w, s->GetBounds().size.x);
        }
    }
    c = c / float(n);
    size_t e = 0;
    for (size_t i = 0; i < n; ++i) {
        eng::BaseSprite* s = numbers[i].Get();
        if (!s) continue;
        if (!shown[i]) {
            s->transform()->set_localPosition(c);
            continue;
        }
        s->transform()->set_localPosition(
            eng::Vector3(c.x + w * (float(e) + 0.5f - float(k) / 2.0f), c.y, c.z));
        ++e;
    }
}

void NumberCounter::SetNum(float num) {
    // With decimalPoint 1, 12.34 is shown as 123; the point itself is not drawn here.
    SetNum(int(std::trunc(num * std::pow(10.0f, float(decimalPoint)))));
}

void NumberCounter::SetLineNum(int num) {
    if (mDivisionBase == 0) CalcDivisionBase();
    // This lasts only for a zero-aligned row; in the other alignments SetNum decides the
    // visibility of every place again.
    if (!numbers.empty()) ShowPlace(0, num >= 100);
    SetNum(num);
}

void NumberCounter::ShowOnlyFirst(const std::string& spriteName) {
    for (size_t i = 0; i < numbers.size(); ++i) ShowPlace(i, false);
    if (numbers.empty()) return;
    ShowPlace(0, true);
    if (eng::BaseSprite* s = numbers[0].Get()) s->SetSprite(spriteName);
}

void NumberCounter::SetInfinity() {
    // Only the prefix is refreshed, from the last number; NowNum still returns that number while
    // the mark is shown.
    CalcRunkUpFontName();
    ShowOnlyFirst(baseSpriteName + "mugen");
}

void NumberCounter::SetSpecial(const std::string& str) {
    CalcRunkUpFontName();
    ShowOnlyFirst(str);
}

void NumberCounter::SetActive(bool active) {
    if (mDivisionBase == 0) CalcDivisionBase();
    for (auto& place : numbers) {
        if (eng::BaseSprite* s = place.Get()) s->gameObject()->SetActive(active);
    }
    if (align == Type::ZeroAligned) return;
    int p = mDivisionBase;
    for (size_t i = 0; i < numbers.size(); ++i, p /= 10) {
        // In a right-aligned row of five holding 305, the places for 10000 and 1000 are hidden
        // again after the loop above switched them on.
        if (p >= 10 && p > mDispNum) ShowPlace(i, false);
    }
}

}  // namespace tarn
