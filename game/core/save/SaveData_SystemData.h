// The system record ("system.dat"): sound volumes, the daily bonus and server clock stamps, and the
// once-a-day window flags.
#pragma once

#include <cstdint>

#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveRange.h"

namespace tarn {

// Settings and daily state held as plain fields with first-run defaults. Fields hands each one to
// a visitor under its file name, and the accessors read and store without any checks.
class SaveData::SystemData {
  public:
    SystemData();

    // Both volumes start in the middle of the 0 to 100 range that Fields gives them.
    int32_t bgmVolume = 50;
    int32_t seVolume = 50;
    bool benefitsRewardFlag = false;
    int32_t eventNum = 0;
    int32_t eventBonusNum = 0;
    // The two stamps have no initialiser here; the constructor sets both from InitialDayTime().
    DateTime nowDayTime;
    DateTime bonusDayTime;
    int32_t nextDisplayOwnCompanyAdIndex = 0;
    bool mOpenUpgradeOneDayFlag = false;
    bool mOpenTournamentOneDayFlag = false;
    bool mOpenEventOneDayFlag = false;

    // Self is deduced, so one list serves a const record as well as one being filled.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        // An out-of-range volume in the file is not clamped: 120 becomes the first-run 50, not
        // 100.
        v("bgmVolume", s.bgmVolume, SaveRange{0, 100});
        v("seVolume", s.seVolume, SaveRange{0, 100});
        v("benefitsRewardFlag", s.benefitsRewardFlag);
        v("eventNum", s.eventNum);
        v("eventBonusNum", s.eventBonusNum);
        v("nowDayTime", s.nowDayTime);
        v("bonusDayTime", s.bonusDayTime);
        v("nextDisplayOwnCompanyAdIndex", s.nextDisplayOwnCompanyAdIndex);
        v("mOpenUpgradeOneDayFlag", s.mOpenUpgradeOneDayFlag);
        v("mOpenTournamentOneDayFlag", s.mOpenTournamentOneDayFlag);
        v("mOpenEventOneDayFlag", s.mOpenEventOneDayFlag);
    }

    // "2016/04/01 00:00:00", kind unspecified: both stamps of a new record.
    static DateTime InitialDayTime();

    int BGMVolume() const { return bgmVolume; }
    // Stored as given, so the caller keeps to 0 to 100; the range in Fields plays no part here.
    void BGMVolume(int v) { bgmVolume = v; }
    int SEVolume() const { return seVolume; }
    void SEVolume(int v) { seVolume = v; }
    bool BenefitsRewardFlag() const { return benefitsRewardFlag; }
    void BenefitsRewardFlag(bool v) { benefitsRewardFlag = v; }
    int EventNum() const { return eventNum; }
    void EventNum(int v) { eventNum = v; }
    int EventBonusNum() const { return eventBonusNum; }
    void EventBonusNum(int v) { eventBonusNum = v; }
    DateTime NowDayTime() const { return nowDayTime; }
    void NowDayTime(DateTime v) { nowDayTime = v; }
    DateTime BonusDayTime() const { return bonusDayTime; }
    void BonusDayTime(DateTime v) { bonusDayTime = v; }
    int NextDisplayOwnCompanyAdIndex() const { return nextDisplayOwnCompanyAdIndex; }
    void NextDisplayOwnCompanyAdIndex(int v) { nextDisplayOwnCompanyAdIndex = v; }
    bool OpenUpgradeOneDayFlag() const { return mOpenUpgradeOneDayFlag; }
    void OpenUpgradeOneDayFlag(bool v) { mOpenUpgradeOneDayFlag = v; }
    bool OpenTournamentOneDayFlag() const { return mOpenTournamentOneDayFlag; }
    void OpenTournamentOneDayFlag(bool v) { mOpenTournamentOneDayFlag = v; }
    bool OpenEventOneDayFlag() const { return mOpenEventOneDayFlag; }
    void OpenEventOneDayFlag(bool v) { mOpenEventOneDayFlag = v; }

    // Compares every member, so a new field is covered here by itself but must be added to Fields
    // by hand.
    bool operator==(const SystemData&) const = default;
};

}  // namespace tarn
