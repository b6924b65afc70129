// The player record ("player.dat"): coins, item stocks, lure levels, boats, faces and clothes, level,
// experience and rank, the weekly experience, name, tournament entries and the last course.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveRange.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class SaveData::PlayerData {
  public:
    static constexpr int ItemTypeMaxNum = 10;
    static constexpr int MaxLureLv = 10;
    static constexpr int Weekly = 7;
    static constexpr int BoatNum = 6;
    static constexpr int FaceNum = 20;
    static constexpr int ClothesNum = 20;
    static constexpr int TournamentNum = 10;
    // The top player level and the top lure level; a file value beyond them is read as first run.
    static constexpr int MaxLv = 99;
    static constexpr int TopLureLv = 10;

    int32_t money = 0;
    int32_t mMissionTotalPoint = 0;
    int32_t mMissionTotalClear = 0;
    int32_t coinGetCount = 0;
    std::array<int32_t, ItemTypeMaxNum> itemPossessionNum{};
    std::array<int32_t, MaxLureLv> lureLv{};
    bool releaseMemorialFlag = false;
    int32_t allCoinPresent = 0;
    int32_t personCoinPresent = 0;
    std::array<bool, BoatNum> isBoatPurchased{};
    BoatType equipBoatType = BoatType::Boat00;
    std::array<bool, FaceNum> isFacePurchased{};
    int32_t equipFaceType = 0;
    std::array<bool, ClothesNum> isClothesPurchased{};
    int32_t equipClothesType = 0;
    int32_t Lv = 1;
    int32_t Exp = 0;
    std::array<int64_t, Weekly> weeklyExp{};
    std::string playerName;
    PlayerRankNum playerRank = PlayerRankNum::Beginner;
    std::array<int32_t, TournamentNum> mTournamentParticipationIndex{};
    std::array<bool, TournamentNum> mTournamentParticipationFlag{};
    bool isFirstStart = false;
    tarn::CourseType courseType = tarn::CourseType::ThunderLake;
    bool isProfileUpdateConnect = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("money", s.money);
        v("mMissionTotalPoint", s.mMissionTotalPoint);
        v("mMissionTotalClear", s.mMissionTotalClear);
        v("coinGetCount", s.coinGetCount);
        v("itemPossessionNum", s.itemPossessionNum);
        v("lureLv", s.lureLv, SaveRange{0, TopLureLv});
        v("releaseMemorialFlag", s.releaseMemorialFlag);
        v("allCoinPresent", s.allCoinPresent);
        v("personCoinPresent", s.personCoinPresent);
        v("isBoatPurchased", s.isBoatPurchased);
        v("equipBoatType", s.equipBoatType);
        v("isFacePurchased", s.isFacePurchased);
        v("equipFaceType", s.equipFaceType, SaveRange{0, FaceNum - 1});
        v("isClothesPurchased", s.isClothesPurchased);
        v("equipClothesType", s.equipClothesType, SaveRange{0, ClothesNum - 1});
        v("Lv", s.Lv, SaveRange{1, MaxLv});
        v("Exp", s.Exp);
        v("weeklyExp", s.weeklyExp);
        v("playerName", s.playerName);
        v("playerRank", s.playerRank);
        v("mTournamentParticipationIndex", s.mTournamentParticipationIndex);
        v("mTournamentParticipationFlag", s.mTournamentParticipationFlag);
        v("isFirstStart", s.isFirstStart);
        v("courseType", s.courseType);
        v("isProfileUpdateConnect", s.isProfileUpdateConnect);
    }

    // Coins never go below 0: a lower value stops at 0 with a log line.
    int Money() const { return money; }
    void Money(int v);
    int CoinGetCount() const { return coinGetCount; }
    void CoinGetCount(int v) { coinGetCount = v; }
    bool ReleaseMemorialFlag() const { return releaseMemorialFlag; }
    void ReleaseMemorialFlag(bool v) { releaseMemorialFlag = v; }
    int AllCoinPresent() const { return allCoinPresent; }
    void AllCoinPresent(int v) { allCoinPresent = v; }
    int PersonCoinPresent() const { return personCoinPresent; }
    void PersonCoinPresent(int v) { personCoinPresent = v; }
    int LV() const { return Lv; }
    void LV(int v) { Lv = v; }
    int EXP() const { return Exp; }
    void EXP(int v) { Exp = v; }
    PlayerRankNum PlayerRank() const { return playerRank; }
    void PlayerRank(PlayerRankNum v) { playerRank = v; }
    bool FirstStart() const { return isFirstStart; }
    void FirstStart(bool v) { isFirstStart = v; }
    tarn::CourseType CourseType() const { return courseType; }
    void CourseType(tarn::CourseType v) { courseType = v; }
    bool IsProfileUpdateConnect() const { return isProfileUpdateConnect; }
    void IsProfileUpdateConnect(bool v) { isProfileUpdateConnect = v; }

    // Capped at MaxMissionTotalPoint (9999999) and MaxMissionTotalClear (9999) when set.
    int MissionTotalPoint() const { return mMissionTotalPoint; }
    void MissionTotalPoint(int v);
    int MissionTotalClear() const { return mMissionTotalClear; }
    void MissionTotalClear(int v);

    // An empty name is replaced, on reading, by "钓鱼佬" and a four-digit number drawn by the game's
    // generator, and kept.
    const std::string& Name();
    void Name(std::string v) { playerName = std::move(v); }

    // Item stocks: 0 to 9. The capital-S setter and the adder cap at 9 and save all files; the
    // lower-case setter stores as given. No stock goes below 0 (a log line says when one would).
    int getItemPossessionNum(int item) const;
    void addItemPossessionNum(int item, int add);
    void SetItemPossessionNum(int item, int num);
    void setItemPossessionNum(int item, int num);
    void InitFastStartItemNum();

    void addLureLv(int lure);
    void setLureLv(int lure, int level);
    int getLureLv(int lure) const;

    void setBoatPurchased(int boat) { setBoatPurchasedFlag(boat, true); }
    void setBoatPurchasedFlag(int boat, bool flag);
    bool getBoatPurchased(int boat) const;
    void setEquipBoat(BoatType boat);
    BoatType getEquipBoat() const { return equipBoatType; }

    void setFacePurchased(int face) { setFacePurchasedFlag(face, true); }
    void setFacePurchasedFlag(int face, bool flag);
    bool getFacePurchased(int face) const;
    void setEquipFace(int face) { equipFaceType = face; }
    int getEquipFace() const { return equipFaceType; }

    void setClothesPurchased(int clothes) { setClothesPurchasedFlag(clothes, true); }
    void setClothesPurchasedFlag(int clothes, bool flag);
    bool getClothesPurchased(int clothes) const;
    void setEquipClothes(int clothes) { equipClothesType = clothes; }
    int getEquipClothes() const { return equipClothesType; }

    // Outside tournaments 0 to 9 these read 0 and false and ignore writes.
    int getTournamentParticipationIndex(int t) const;
    void setTournamentParticipationIndex(int t, int dayIndex);
    bool getTournamentParticipationFlag(int t) const;
    void setTournamentParticipationFlag(int t, bool flag);

    // Adds a catch's experience to the weekly record of the game's day. Each slot s holds
    // week × 10000000 + experience for the days d with d mod 7 = s.
    void setWeeklyExp(int exp);
    int64_t getWeeklyExp(int slot) const;
    void setWeeklyExpIndex(int slot, int64_t value);

    bool operator==(const PlayerData&) const = default;
};

}  // namespace tarn
