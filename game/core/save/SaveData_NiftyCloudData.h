// The backend id record ("cloudpack.dat"): the object ids of the player's records on the backend
// store, the user id and the data-migration id and password. Ids are texts that may be null, empty
// or "0", and the setters tell these apart. None of them is ever written to a log.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/save/SaveData.h"

namespace tarn {

class SaveData::NiftyCloudData {
  public:
    using Id = std::optional<std::string>;
    static constexpr int EventNum = 17;
    static constexpr int WeeklyFishKindNum = 13;
    static constexpr int TournamentNum = 10;

    Id m_profileId;
    Id m_eventManagerId = "0";
    Id m_dataMigrationId = "";
    Id m_dataMigrationPassword = "";
    std::array<Id, EventNum> mEventDataId{};
    std::array<Id, WeeklyFishKindNum> mWeeklyFishDataId{};
    std::array<Id, TournamentNum> mTournamentDataId{};
    Id m_UserId = "";
    Id m_DataTakeoverObjectId = "";
    bool m_DataTakeoverFlag = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("m_profileId", s.m_profileId);
        v("m_eventManagerId", s.m_eventManagerId);
        v("m_dataMigrationId", s.m_dataMigrationId);
        v("m_dataMigrationPassword", s.m_dataMigrationPassword);
        v("mEventDataId", s.mEventDataId);
        v("mWeeklyFishDataId", s.mWeeklyFishDataId);
        v("mTournamentDataId", s.mTournamentDataId);
        v("m_UserId", s.m_UserId);
        v("m_DataTakeoverObjectId", s.m_DataTakeoverObjectId);
        v("m_DataTakeoverFlag", s.m_DataTakeoverFlag);
    }

    const Id& ProfileId() const { return m_profileId; }
    void ProfileId(Id v) { m_profileId = std::move(v); }
    const Id& EventManagerId() const { return m_eventManagerId; }
    void EventManagerId(Id v) { m_eventManagerId = std::move(v); }
    const Id& DataTakeoverObjectId() const { return m_DataTakeoverObjectId; }
    void DataTakeoverObjectId(Id v) { m_DataTakeoverObjectId = std::move(v); }
    bool DataTakeoverFlag() const { return m_DataTakeoverFlag; }
    void DataTakeoverFlag(bool v) { m_DataTakeoverFlag = v; }

    std::array<Id, EventNum>& EventDataId() { return mEventDataId; }
    std::array<Id, WeeklyFishKindNum>& WeeklyFishDataId() { return mWeeklyFishDataId; }
    std::array<Id, TournamentNum>& TournamentDataId() { return mTournamentDataId; }

    // An id once set stays: a new value replaces only an unset one (null, "" or "0"), except the
    // empty text, which always clears it.
    const Id& DataMigrationId() const { return m_dataMigrationId; }
    void DataMigrationId(Id v) { KeepOnce(m_dataMigrationId, std::move(v)); }
    const Id& DataMigrationPassword() const { return m_dataMigrationPassword; }
    void DataMigrationPassword(Id v) { KeepOnce(m_dataMigrationPassword, std::move(v)); }

    // Made on first reading when unset: 8 characters of digits and lower-case letters.
    const std::string& UserId();
    void UserId(Id v) { m_UserId = std::move(v); }

    bool operator==(const NiftyCloudData&) const = default;

  private:
    static void KeepOnce(Id& stored, Id offered);
};

}  // namespace tarn
