// The store of all persistent progress: nine records, one file each in the player's data folder.
// Eight files hold an AES-256-CBC cipher of the record packed as a MessagePack map; the fish record
// is kept raw. Loading never stops at a bad file: it is kept aside as "<name>.corrupt", logged and
// replaced by its first-run record, and the other files load as usual.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class SaveData {
  public:
    class SystemData;
    class PlayerData;
    class FishData;
    class MissionData;
    class TournamentData;
    class EventData;
    class CourseRelease;
    class CommonSaveData;
    class NiftyCloudData;

    static constexpr std::string_view SystemDataName = "system.dat";
    static constexpr std::string_view PlayerDataName = "player.dat";
    static constexpr std::string_view FishDataName = "fish.dat";
    static constexpr std::string_view MissionDataName = "mission.dat";
    static constexpr std::string_view TournamentDataName = "tournament.dat";
    static constexpr std::string_view EventDataName = "event.dat";
    static constexpr std::string_view CorseReleaseDataName = "corseRelease.dat";
    static constexpr std::string_view CommonSaveDataName = "common.dat";
    static constexpr std::string_view NiftyCloudDataName = "cloudpack.dat";

    static constexpr int EncryptPasswordCount = 16;
    static constexpr std::string_view PasswordChars =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int PasswordCharsLength = 62;
    static constexpr std::string_view PasswordChars_small = "0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr int PasswordCharsLength_small = 36;

    SaveData();
    ~SaveData();
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // The records; all null until Load (or a first-run step) fills them.
    std::unique_ptr<SystemData> systemData;
    std::unique_ptr<PlayerData> playerData;
    std::unique_ptr<FishData> fishData;
    std::unique_ptr<MissionData> missionData;
    std::unique_ptr<TournamentData> tournamentData;
    std::unique_ptr<EventData> eventData;
    std::unique_ptr<CourseRelease> courseRelease;
    std::unique_ptr<CommonSaveData> commonSaveData;
    std::unique_ptr<NiftyCloudData> m_NiftyCloud;

    // All nine files, in the order system, player, fish, mission, tournament, event, course release,
    // backend ids, common. A missing or damaged file gets its first-run record.
    void Load();
    // All nine files in the same order; false when any write failed (each failure is logged).
    bool Save();
    // Deletes the nine files where present; the records in memory are left alone.
    void DeleteData();
    // A new system record with its constructor values.
    void MakeInitialSystemData();

    void LoadSystemData();
    void LoadPlayerData();
    void LoadFishData();
    void LoadMissionData();
    void LoadTournamentData();
    void LoadEventData();
    void LoadCorseReleaseData();
    void LoadNiftyCloudData();
    void LoadCommonData();

    bool SaveSystemData();
    bool SavePlayerData();
    bool SaveFishData();
    bool SaveMissionData();
    bool SaveTournamentData();
    bool SaveEventData();
    bool SaveCorseReleaseData();
    bool SaveNiftyCloudData();
    bool SaveCommonData();

    // The cipher of the files with the save key. EncryptAes draws a fresh IV text for every call.
    static bool EncryptAes(const std::vector<uint8_t>& plain, std::string& iv, std::vector<uint8_t>& cipher);
    static bool DecryptAes(const std::vector<uint8_t>& cipher, const std::string& iv,
                           std::vector<uint8_t>& plain);

    // `count` characters of PasswordChars (the IV text) or of PasswordChars_small (user id, data
    // migration id and password). Both draw from the secure generator: the ids guard another
    // player's save, and a save must not disturb the game's shared random sequence.
    static std::string CreatePassword(int count);
    static std::string CreatePassword_Sub(int count);

    // Reseed the game's shared generator from the local clock (num + day of month × 5184000 +
    // hour × 216000 + minute × 3600 + second × 60 + millisecond).
    static void RandomSeedChange();
    static void RandomSeedChange(int num);
    static int32_t ClockSeed(int num, int dayOfMonth, int hour, int minute, int second, int millisecond);

    // Where a save file lives: the game's document folder (Common.GetDocumentPath) and the name.
    static std::string PathOf(std::string_view fileName);
};

}  // namespace tarn
