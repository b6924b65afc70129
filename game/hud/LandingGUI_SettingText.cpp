// A landed fish on the result panel: the panel fills its texts and badges and hands the catch to
// the catch ledger, which books it; what the ledger decided (a level-up, a record, a clear) sets
// which buttons show.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/LandingGUI.h"
#include "game/modes/CatchLedger.h"
#include "game/modes/SoloMissionGUI.h"

namespace tarn {

namespace {
// The fish's part of the record, as the fight leaves it.
CatchRecord LandedCatch(Fish* fish) {
    CatchRecord record;
    record.kind = fish->getFishType();
    // Clamped because MakeCatchRecord uses the size as an index into the coin and experience
    // tables: a size class of 5 is recorded as 3, and a negative one as 0.
    record.size = std::clamp(int(fish->SizeType()), 0, 3);
    record.weight = fish->Weight();
    record.length = fish->CentimeterSize();
    return record;
}
}  // namespace

std::string LandingGUI::TruncatedText(float value) {
    return Utility::TruncatedText(value);
}

std::string LandingGUI::ShortestText(float value) {
    return Utility::ShortestText(value);
}

const char* LandingGUI::SizeSpriteName(int sizeType) {
    static const char* const kNames[4] = {"g_fishsize_monster", "g_fishsize_big", "g_fishsize_middle",
                                          "g_fishsize_small"};
    // A size class outside 0..3 gets the small sprite, so the lookup stays inside the table.
    return sizeType >= 0 && sizeType < 4 ? kNames[sizeType] : kNames[3];
}

PlayerManager::PlayerGetFishList LandingGUI::MakeFishEntry(Fish* fish) {
    return CatchLedger::MakeFishEntry(LandedCatch(fish));
}

CatchRecord LandingGUI::MakeCatchRecord(Fish* fish) const {
    CatchRecord record = LandedCatch(fish);
    // The table assigned to the panel goes first; the shared instance stands in when none is
    // assigned.
    FishInfoTbl* table = m_FishInfoTbl ? m_FishInfoTbl.Get() : FishInfoTbl::Instance();
    const FishInfoTbl::FishInfo info = table->getFishInfo(int(record.kind));
    record.coin = info.coinNum[size_t(record.size)];
    record.exp = info.fishExp[size_t(record.size)];
    return record;
}

// Works in a fixed order: the record is built, the texts are filled from it, the ledger books it,
// and the booking then decides the buttons. Without a fish it logs an error and changes nothing on
// the panel.
void LandingGUI::SettingText(Fish* fish) {
    if (!fish) {
        eng::Log::Error("LandingGUI: SettingText without a landed fish");
        return;
    }
    GameManager* gm = GameManager::Instance();
    const CatchRecord record = MakeCatchRecord(fish);
    const int kind = int(record.kind);
    startLandinglight();

    // English converts the shown numbers alone. The record keeps the units the fish reported, and
    // those are what the ledger books.
    const bool english = gm->CheckLanguage();
    m_WeightNumText = TruncatedText(english ? record.weight / Tarn3Define::OneLbs : record.weight);
    m_LengthText = TruncatedText(english ? record.length / Tarn3Define::OneInch : record.length);
    m_CoinNumText = ShortestText(record.coin);
    mSizeSprite = SizeSpriteName(record.size);
    // Kinds below 10 get a leading zero: kind 7 gives fish_icon_07 and kind 12 gives fish_icon_12.
    // The name key below is padded the same way.
    mFishPicture =
        eng::Format("fish_icon_{0}", kind < 10 ? "0" + std::to_string(kind) : std::to_string(kind));
    mFishNameAutoText =
        eng::Format("common/fish_name_{0}", kind < 10 ? "0" + std::to_string(kind) : std::to_string(kind));
    Show(mShareButton, false);
    // Lower size classes are bigger fish, so this allows sharing for Big and whatever ranks above
    // it. The button itself stays hidden until the booking is known.
    mIsShareDrawButton = record.size <= int(SchoolChild::SizeType::Big);

    const CatchLedger::Booking booking = CatchLedger::Book(record, *this);

    // An unpaid booking leaves the level-up flag, the experience text and the new-record icon as
    // they were.
    if (booking.paid) {
        mLevelUpFlag = booking.levelUp;
        if (mLevelUpFlag) {
            Show(mNextButton, false);
            mWindowWaitTime = 0.0f;
        } else {
            Show(mShareButton, mIsShareDrawButton);
        }
        mExp = std::to_string(record.exp);
    }
    displayReleaseText(booking.entry);
    mOpenMissionClear = booking.missionClear;
    // Must come after the paid branch, which may just have shown the share button: a mission clear
    // takes it away again, along with the next button.
    if (mOpenMissionClear) {
        Show(mNextButton, false);
        mIsShareDrawButton = false;
        Show(mShareButton, false);
    }
    SoloMissionGUI::Instance()->UpdateScore();
    if (booking.paid) Show(m_NewRecordIcon, booking.newRecord);
    RefreshTexts();
}

bool LandingGUI::checkMissionClear(Fish* fish) {
    // Uses the bare catch without coins or experience; a null fish is no clear and never reaches
    // the ledger.
    return fish && CatchLedger::checkMissionClear(LandedCatch(fish));
}

}  // namespace tarn
