// A number drawn with one 2D sprite per digit place: each place shows the image named by a prefix
// and its digit, leading zeros hidden unless the row keeps them, another digit set from a value
// upwards, and the shown digits moved to the left or the middle of the row on request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/BaseSprite.h"

namespace tarn {

class NumberCounter : public eng::Behaviour {
  public:
    enum class Type { RightAligned = 0, LeftAligned = 1, CenterAligned = 2, ZeroAligned = 3, Num = 4 };

    struct RankUpChangeFontName {
        std::string spriteName;  // prefix used from rankNum on
        int rankNum = 0;
    };

    // Editor values.
    std::string baseSpriteName;
    std::vector<RankUpChangeFontName> rankUpChangeFontName;
    std::vector<eng::Ref<eng::BaseSprite>> numbers;  // the places, most significant first
    int decimalPoint = 0;
    Type align = Type::RightAligned;

    const std::string& BaseSpriteName() const { return baseSpriteName; }
    void BaseSpriteName(const std::string& name) { baseSpriteName = name; }

    void Awake() override { CalcDivisionBase(); }

    void SetNum(int num);
    // num × 10^decimalPoint, cut toward zero.
    void SetNum(float num);
    // The first place only from 100 on (a meter whose hundreds appear when needed).
    void SetLineNum(int num);
    // The infinity mark in the first place, every other place hidden.
    void SetInfinity();
    void SetSpecial(const std::string& str);
    void SetActive(bool active);

    int NowNum() const { return nowNum; }
    const std::string& NowSpriteName() const { return nowSpriteName; }

  private:
    void CalcDivisionBase();
    void CalcRunkUpFontName();
    void ShowPlace(size_t i, bool show);
    void ShowOnlyFirst(const std::string& spriteName);
    void AlignCenter(const std::vector<bool>& shown);

    std::string nowSpriteName;
    int nowNum = 0;
    int mDivisionBase = 0;
    int mDispNum = 0;
};

}  // namespace tarn
