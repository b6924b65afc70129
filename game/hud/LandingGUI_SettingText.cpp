// The one place where a landed fish becomes progress: pay, event score, catch log, mission clear,
// records, course flags, tournament replay and the saves.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/LandingGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/StageFlow.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
using Entry = PlayerManager::PlayerGetFishList;
using Condition = GameManager::ConditionType;

// The online event kinds, by their numbers.
enum EventKind {
    MissionClearChallenge = 0,
    VSMissionChallenge,
    MissionEvaluationChallenge,
    MonsterFishParty,
    BigFishParty,
    CumulativeNumAnimals,
    BassHunter,
    LargeMouthBassHunter,
    PikeHunter,
    AcquisitionCoinRace,
    BluegillHunter,
    CrappieHunter,
    TilapiaHunter,
    HereticalDoctrineHunter,
    BingoSheet,
    BigFishContest,
    HeavyFishContest
};

bool TournamentTarget(FishType kind) {
    const FishType target = GameManager::Instance()->GetTournamentData().target;
    if (target == FishType::Any) return true;
    if (target == FishType::LargeMouthBass || target == FishType::SmallMouthBass)
        return kind == FishType::LargeMouthBass || kind == FishType::SmallMouthBass;
    return kind == target;
}
}  // namespace

std::string LandingGUI::TruncatedText(float value) {
    // In single precision, as the fish's numbers are: 42.3 shows as 42.30, not 42.29.
    const float cut = std::trunc(value * 100.0f) / 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(cut));
    return text;
}

std::string LandingGUI::ShortestText(float value) {
    // The shortest form that reads back as the same single-precision number.
    char text[32];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

const char* LandingGUI::SizeSpriteName(int sizeType) {
    static const char* const kNames[4] = {"g_fishsize_monster", "g_fishsize_big", "g_fishsize_middle",
                                          "g_fishsize_small"};
    return sizeType >= 0 && sizeType < 4 ? kNames[sizeType] : kNames[3];
}

PlayerManager::PlayerGetFishList LandingGUI::MakeFishEntry(Fish* fish) {
    GameManager* gm = GameManager::Instance();
    Entry entry;
    entry.fishType = fish->getFishType();
    entry.scale = int(fish->SizeType());
    entry.weight = fish->Weight();
    entry.length = fish->CentimeterSize();
    if (StageFlow* flow = StageFlow::Find()) {
        const int slot = flow->getTimeIndex();
        entry.hourTime = Tarn3Define::TimesOfDay[slot >= 0 && slot < 14 ? slot : 0];
        entry.minuteTime = int(flow->getTimesCountTimer());
        entry.gameTime = flow->getGameTime();
    }
    // Keeper limits are compared in centimetres and grams whatever the language.
    const float keeperCm = gm->KeeperSizeCentimeter();
    if (gm->GameStatus() == Status::Mission) {
        const auto mission = gm->GetMissionInformation();
        entry.designationKind =
            mission.targetFishName == FishType::Any || mission.targetFishName == entry.fishType;
        entry.smallOrMore =
            entry.weight >= mission.NecessaryWeightGrams(gm->CheckLanguage()) && entry.length >= keeperCm;
    } else {
        entry.smallOrMore = entry.length >= keeperCm;
        entry.designationKind =
            gm->GameStatus() == Status::Tournament ? TournamentTarget(entry.fishType) : true;
    }
    return entry;
}

void LandingGUI::SettingText(Fish* fish) {
    if (!fish) {
        eng::Log::Error("LandingGUI: SettingText without a landed fish");
        return;
    }
    GameManager* gm = GameManager::Instance();
    // The catch's several saves reach the disk as one: a kill mid-landing keeps all of it or none.
    SaveData::Batch saves(gm->GetSaveData());
    const bool tutorial = gm->GameStatus() == Status::Tutorial;
    const int kind = int(fish->getFishType());
    const int size = std::clamp(int(fish->SizeType()), 0, 3);
    FishInfoTbl* table = m_FishInfoTbl ? m_FishInfoTbl.Get() : FishInfoTbl::Instance();
    const FishInfoTbl::FishInfo info = table->getFishInfo(kind);
    const float coin = info.coinNum[size_t(size)];
    const int exp = info.fishExp[size_t(size)];
    startLandinglight();
    gm->IsFishingSendProfileData(true);

    const float w = fish->Weight();
    const float L = fish->CentimeterSize();
    const bool english = gm->CheckLanguage();
    m_WeightNumText = TruncatedText(english ? w / Tarn3Define::OneLbs : w);
    m_LengthText = TruncatedText(english ? L / Tarn3Define::OneInch : L);
    m_CoinNumText = ShortestText(coin);
    mSizeSprite = SizeSpriteName(size);
    mFishPicture =
        eng::Format("fish_icon_{0}", kind < 10 ? "0" + std::to_string(kind) : std::to_string(kind));
    mFishNameAutoText =
        eng::Format("common/fish_name_{0}", kind < 10 ? "0" + std::to_string(kind) : std::to_string(kind));

    Show(mShareButton, false);
    mIsShareDrawButton = size <= int(SchoolChild::SizeType::Big);
    if (!tutorial) {
        gm->AddPlayerMoney(int(coin));
        mLevelUpFlag = gm->AddPlayerExp(exp);
        gm->PlayerData().setWeeklyExp(exp);
        if (mLevelUpFlag) {
            Show(mNextButton, false);
            mWindowWaitTime = 0.0f;
        } else {
            Show(mShareButton, mIsShareDrawButton);
        }
        mExp = std::to_string(exp);
        gm->Save();
    }
    ScoreEvent(fish, coin, exp);

    const Entry entry = MakeFishEntry(fish);
    displayReleaseText(entry);
    PlayerManager::Instance()->SetGetFish(entry);

    mOpenMissionClear = checkMissionClear(fish);
    if (mOpenMissionClear) {
        Show(mNextButton, false);
        mIsShareDrawButton = false;
        Show(mShareButton, false);
    }
    SoloMissionGUI::Instance()->UpdateScore();
    if (!tutorial && size == int(SchoolChild::SizeType::Monster)) gm->addMonsterSizeFishing(kind);
    if (!tutorial) {
        const float best = gm->getMaxWeight(kind);
        Show(m_NewRecordIcon, false);
        if (w > best) {
            gm->setMaxWeight(kind, w);
            // The best length is the heaviest fish's, whatever was stored before.
            gm->setMaxLength(kind, L);
            Show(m_NewRecordIcon, true);
        }
        if (gm->setWeeklyFishData(kind, w, L)) gm->SetWeeklyFishDataUpdateFlag(kind, true);
        gm->Save();
        if (gm->GameStatus() == Status::FreeFishing) {
            const int course = int(gm->getCourseType());
            if (course >= 0 && course < Tarn3Define::CourseNum) {
                const auto& slots = GameManager::GetFishFlgData()[size_t(course)];
                for (int slot = 0; slot < stageFishKind; ++slot) {
                    if (slots[size_t(slot)] != fish->getFishType()) continue;
                    gm->setFishFlag(course, slot, true);
                    break;
                }
            }
        }
    }
    if (gm->GameStatus() == Status::Tournament) ReplayBookkeeping(fish, entry.designationKind);
    gm->Save();
    RefreshTexts();
}

void LandingGUI::ScoreEvent(Fish* fish, float coin, int exp) {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    const FishType kind = fish->getFishType();
    const int size = int(fish->SizeType());
    const float w = fish->Weight();
    auto both = [&] {
        gm->AddEventData00(1);
        gm->AddEventData01(exp);
    };
    auto party = [&] {
        gm->AddEventData00(1);
        if (w > float(gm->getEventData01()) / 100.0f) gm->setEventData01(int(w * 100.0f));
    };
    switch (gm->CurrentEvent()) {
        case MissionClearChallenge:
        case MissionEvaluationChallenge:
            if (status == Status::Mission) gm->AddEventData01(exp);
            break;
        case VSMissionChallenge:
            if (status == Status::Mission &&
                gm->GetMissionInformation().missionType == GameManager::MissionType::VS_Mission)
                gm->AddEventData01(exp);
            break;
        case BingoSheet: {
            gm->setHoleBingo(int(kind), size);
            int lines = 0;
            for (const auto& line : Tarn3Define::BingoLineIndex)
                if (gm->getTempHoleBingo(line[0]) && gm->getTempHoleBingo(line[1]) &&
                    gm->getTempHoleBingo(line[2]))
                    ++lines;
            gm->setEventData00(lines);
            gm->AddEventData01(exp);
            break;
        }
        case MonsterFishParty:
            if (size == int(SchoolChild::SizeType::Monster)) party();
            break;
        case BigFishParty:
            if (size <= int(SchoolChild::SizeType::Big)) party();
            break;
        case CumulativeNumAnimals:
            both();
            break;
        case BassHunter:
            if (kind == FishType::LargeMouthBass || kind == FishType::SmallMouthBass ||
                kind == FishType::StripedBass)
                both();
            break;
        case LargeMouthBassHunter:
            if (kind == FishType::LargeMouthBass) both();
            break;
        case PikeHunter:
            if (kind == FishType::Pike) both();
            break;
        case AcquisitionCoinRace:
            gm->AddEventData00(int(coin));
            gm->AddEventData01(exp);
            break;
        case BluegillHunter:
            if (kind == FishType::BlueGill) both();
            break;
        case CrappieHunter:
            if (kind == FishType::Crappie) both();
            break;
        case TilapiaHunter:
            if (kind == FishType::Tilapia) both();
            break;
        case HereticalDoctrineHunter:
            if (kind == FishType::BlueGill || kind == FishType::Crappie || kind == FishType::Tilapia) both();
            break;
        case BigFishContest:
            if (fish->CentimeterSize() >= 30.0f) both();
            break;
        case HeavyFishContest:
            if (w >= 1000.0f) both();
            break;
        default:
            break;
    }
}

void LandingGUI::ReplayBookkeeping(Fish* fish, bool target) {
    GameManager* gm = GameManager::Instance();
    TournamentReplayData& replay = gm->TournamentReplayDataPlayer;
    if (target) ++mReplayTargetFishNum;
    const int n = mReplayFishNum;
    // The entry holds the first twenty catches; later ones still count for the level checks.
    if (n >= 0 && n < Tarn3Define::ReplayDataNum) {
        const StageFlow* flow = StageFlow::Find();
        replay.playDataTime[size_t(n)] = flow ? int(flow->getGameTime()) : 0;
        replay.playDataFishKind[size_t(n)] = int(fish->getFishType());
        replay.playDataWeight[size_t(n)] = int(fish->Weight() * 100.0f);
        replay.playDataLength[size_t(n)] = int(fish->CentimeterSize() * 100.0f);
    }
    mReplayWeight += fish->Weight();
    mReplayFishNum += 1;

    const int size = int(fish->SizeType());
    const bool targetNotMonster = target && size >= int(SchoolChild::SizeType::Big);
    auto set = [&](int i, bool on) {
        if (on) mLvCheck[size_t(i)] = true;
    };
    set(0, mReplayTargetFishNum >= 1);
    set(1, mReplayTargetFishNum >= 2);
    set(2, mReplayTargetFishNum >= 3);
    switch (gm->GetTournamentData().condition) {
        case GameManager::TournamentConditionType::FishNum:
            set(3, mReplayTargetFishNum >= 4);
            set(4, mReplayFishNum > 4);
            break;
        case GameManager::TournamentConditionType::TotalWeight:
            set(3, targetNotMonster);
            set(4, mReplayWeight >= 15000.0f);
            break;
        case GameManager::TournamentConditionType::MaxLength:
            set(3, targetNotMonster);
            set(4, target);
            break;
    }
    int flags = 0;
    for (bool on : mLvCheck) flags += on ? 1 : 0;
    replay.playDataLvID =
        flags +
        ((NCMBEventManager::EventCourseDay() + gm->TournamentIndex) / Tarn3Define::TournamentNum) * 10;
}

bool LandingGUI::checkMissionClear(Fish* fish) {
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() != Status::Mission) return false;
    const auto mission = gm->GetMissionInformation();
    const bool english = gm->CheckLanguage();
    const int N = mission.necessaryFishNum;
    const float T = mission.NecessaryWeightGrams(english);
    const float G = mission.GrossWeightGrams(english);
    const float w = fish->Weight();
    const FishType kind = fish->getFishType();
    const FishType target = mission.targetFishName;
    PlayerManager* players = PlayerManager::Instance();
    if (w < T) return false;
    if (mission.missionType == GameManager::MissionType::VS_Mission) {
        if (target == FishType::Any) {
            switch (mission.conditionType) {
                case Condition::VS_SpeedFishingNum:
                case Condition::VS_SpeedFishingLength:
                    return players->getFishNum(T) >= N;
                case Condition::VS_SpeedFishingWeight:
                    return players->getTotalWeight() >= G;
                default:
                    return false;
            }
        }
        if (kind != target) return false;
        switch (mission.conditionType) {
            case Condition::VS_SpeedFishingNum:
                return players->getFishNum(target, T) >= N;
            case Condition::VS_SpeedFishingWeight:
                return players->getTotalWeight(target) >= G;
            default:
                return false;
        }
    }
    if (target == FishType::Any) {
        if (fish->CentimeterSize() >= gm->KeeperSizeCentimeter()) players->setFishKind(int(kind));
        switch (mission.conditionType) {
            case Condition::Solo_FishNum:
                return players->getFishNum() >= N;
            case Condition::Solo_FishNumKide:
                return players->getFishKindNum() >= N;
            case Condition::Solo_FishTotalWeigtht:
                return players->getTotalWeight() >= G;
            case Condition::Solo_FishWeigthtThatsAll:
                return players->getFishNum(T) >= N;
            default:
                return false;
        }
    }
    if (kind != target) return false;
    switch (mission.conditionType) {
        case Condition::Solo_FishNum:
        case Condition::Solo_FishNumKide:
            return players->getFishNum(target) >= N;
        case Condition::Solo_FishTotalWeigtht:
            return players->getTotalWeight(target) >= G;
        case Condition::Solo_FishWeigthtThatsAll:
            return players->getFishNum(target, T) >= N;
        default:
            return false;
    }
}

}  // namespace tarn
