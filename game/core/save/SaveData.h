// The store of all persistent progress: nine records, one file each in the player's data folder.
// Eight files hold an AES-256-CBC cipher of the record packed as a MessagePack map; the fish record
// is kept raw. Loading never stops at a bad file and never loses one: a damaged file is kept aside
// ("<name>.corrupt", then numbered) before its first-run record replaces it; a file that cannot be
// read, or files that do not open with the save key, are left as they are and never saved over.
// A save packs and encrypts on the game thread and hands the bytes to the writer thread, which
// replaces the files all together or not at all.
#pragma once

#include <array>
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
    // All nine files in the same order, as one commit off the game thread. False when a file was not
    // handed over (its record missing, the key missing or wrong, a file left unread at load).
    bool Save();
    // Waits until the latest save of this store is on disk; false when it failed (the log says why)
    // or did not hand over every file it meant to write.
    bool WaitForSave();
    // The same, told file by file: which of the nine reached the disk and which did not (each with
    // why), and, when all did, what still failed afterwards.
    struct SaveOutcome {
        bool ok = true;
        std::vector<std::string> written;
        std::vector<std::string> unwritten;
        std::vector<std::string> held;  // not written this run: left as found at launch
        std::string error;              // why the unwritten ones were not written
        std::string after;              // what failed once every file was written
        // One line for the player: "the final save ...", naming the files written and not.
        std::string Describe() const;
    };
    SaveOutcome WaitForSaveOutcome();

    // Every save made while a batch lives (whole saves and single files alike, nested batches
    // too) gathers into one commit, handed over when the outermost batch ends: a change that takes
    // several saves, such as a landed fish, reaches the disk whole or not at all.
    class Batch {
      public:
        explicit Batch(SaveData& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        SaveData& m_Store;
    };
    // True once a load found files that do not open with the save key: nothing is saved this run.
    bool SavingBlocked() const { return m_KeyMismatch; }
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

    // The largest encrypted file any record can make, with room to spare; a larger file is damage.
    static constexpr size_t MaxEncryptedFileBytes = size_t(1) << 20;

  private:
    struct Reading;
    // Loaded; no file; damaged and kept aside (the first-run record replaces it); held (left as it
    // is: the first-run record runs in memory only).
    enum class ReadOutcome { Loaded, Missing, Damaged, Held };
    static constexpr size_t FileCount = 9;
    static size_t IndexOf(std::string_view name);
    template <class R>
    ReadOutcome ReadRecord(std::string_view name, std::unique_ptr<R>& slot);
    template <class R>
    bool WriteRecord(std::string_view name, const R* record);
    bool Queue(std::string_view name, std::vector<uint8_t> bytes);
    void Hand(std::vector<std::pair<std::string, std::vector<uint8_t>>>& batch);
    bool KeepAside(std::string_view name, const std::string& reason);
    void FindWrongKey();

    // Files this run must not write: left unread at load, or a damaged one that could not be kept.
    std::array<bool, FileCount> m_Held{};
    bool m_KeyMismatch = false;
    // While Load or Save runs, the files they write gather here and go to disk as one commit.
    std::unique_ptr<Reading> m_Reading;
    std::vector<std::pair<std::string, std::vector<uint8_t>>>* m_Batch = nullptr;
    uint64_t m_LastTicket = 0;
    bool m_LastIncomplete = false;
    std::vector<std::string> m_LastHanded;   // the files of the latest commit
    std::vector<std::string> m_LastSkipped;  // the files the latest save meant to write but could not
    int m_BatchDepth = 0;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> m_Gathered;
    bool m_GatheredIncomplete = false;
    std::vector<std::string> m_GatheredSkipped;
};

}  // namespace tarn
