// The enumerations that GameManager declares for the whole game, kept apart so that the mission and
// tournament tables, which GameManager holds, can name them too. GameManager names each as its own
// nested type (GameManager::Season).
#pragma once

namespace tarn {

struct GameManagerTypes {
    enum class GameStatusNum {
        Title,
        MainMenu,
        FreeFishing,
        Mission,
        Event,
        Tournament,
        Ranking,
        Shop,
        Option,
        Tutorial,
        Preview
    };
    // A mission's or tournament's lure restriction; ALL is none.
    enum class LureConditionType { Top = 0, Shallow, Middle, Deep, Bottom, ALL };
    enum class Season { None = -1, Spring = 0, Summer, Autumn, Winter, Random, Num };
    enum class Weather { None = -1, Sunny = 0, Cloudiness, Rainy, Random, Num };
    enum class WaterTemperatureType { None = -1, Warm = 0, Common, Cold, Random, Num };
    enum class TimeZone { None = -1, EarlyMorning = 0, Morning, Noon, Evening, Random };

    enum class MissionType { Solo_Mission = 0, VS_Mission };
    // A mission's rival entry: its row of the course's rival table and its start place.
    struct NPCInformation {
        int npcActorNum = 0;
        float postionNumX = 0;
        float postionNumZ = 0;
        float rotationY = 0;
    };
    enum class ConditionType {
        Solo_FishNum = 0,
        Solo_FishNumKide,
        Solo_FishTotalWeigtht,
        Solo_FishWeigthtThatsAll,
        VS_FishNum,
        VS_MaxWeight,
        VS_MaxLength,
        VS_SpeedFishingNum,
        VS_SpeedFishingWeight,
        VS_SpeedFishingLength
    };
    enum class MissionReleaseType {
        NoneRelease = 0,
        LvRelease,
        StarRelease,
        CrearNumRelease,
        ReleaseNumRelease,
        MissionNumRelease,
        MissionCompoundingRelease,
        Num
    };
    enum class TournamentConditionType { FishNum = 0, TotalWeight, MaxLength };
    enum class EventRewardState { NoJoiningEvent = 0, JoiningEvent, RewardReceive, GetReward };
    enum class missionCharacterNum { plearRankNum = 0, npcRankNum1, npcRankNum2, num };
    enum class ShopNum { Item = 0, Boat, Lure, Face, Clothes, Num };
    enum class SettingView { Item = 0, Boat, Lure, Num };
    enum class TitleShopNum { Face = 0, Clothes, Num };
    enum class DebugLanguageType { Japanese = 0, English };
};

}  // namespace tarn
