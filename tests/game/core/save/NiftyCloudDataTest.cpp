/*
 * Checks the accessors of two save records, the backend ids and the common record, mostly on
 * records held in memory. The setters follow different rules: the migration id and password hold
 * on to a value once set, the user id is generated on first read, and the remaining ids take
 * whatever is given. Many checks read the public fields beside the accessors, since a getter may
 * itself change the record. One test goes through a real save and load to show when a generated
 * user id reaches the disk.
 */
#include <gtest/gtest.h>

#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Ids = SaveData::NiftyCloudData;
using Id = Ids::Id;

// The migration id and password keep the first value offered until the empty text clears them.
TEST(BackendIdRecord, MigrationIdAndPasswordAreKeptOnce) {
    struct Step {
        const char* what;
        std::optional<Id> preset;  // written straight into the field first, when given
        Id offered;
        Id stored;
    };
    // The steps run in order on one record, so each starts from what the step before it stored.
    // Null, the empty text and "0" all count as unset here, and an unset field takes whatever is
    // offered, even null.
    const std::vector<Step> kSteps = {
        {"the empty text accepts an id", Id(""), Id("abcd1234"), Id("abcd1234")},
        {"a different id leaves the first", std::nullopt, Id("zzzz9999"), Id("abcd1234")},
        {"null leaves a set id", std::nullopt, std::nullopt, Id("abcd1234")},
        {"the empty text clears it", std::nullopt, Id(""), Id("")},
        {"\"0\" is replaced", Id("0"), Id("id000002"), Id("id000002")},
        {"null replaces an unset id", Id("0"), std::nullopt, std::nullopt},
        {"an id fills a null one", std::nullopt, Id("id000003"), Id("id000003")},
    };
    Ids ids;
    for (const auto& s : kSteps) {
        // The preset bypasses the setters, which would keep a value that is already set. An outer
        // nullopt means no preset, so the state carries over.
        if (s.preset) {
            ids.m_dataMigrationId = *s.preset;
            ids.m_dataMigrationPassword = *s.preset;
        }
        ids.DataMigrationId(s.offered);
        ids.DataMigrationPassword(s.offered);
        EXPECT_EQ(ids.DataMigrationId(), s.stored) << s.what;
        EXPECT_EQ(ids.DataMigrationPassword(), s.stored) << s.what;
    }
}

TEST(BackendIdRecord, UserIdIsMadeOnceWhenUnset) {
    // Both the empty text and null make the getter generate an id. The second read must return the
    // same text, which shows that the first read stored it.
    for (const Id& preset : {Id(""), Id(std::nullopt)}) {
        Ids ids;
        ids.m_UserId = preset;
        const std::string first = ids.UserId();
        EXPECT_EQ(first.size(), 8u);
        EXPECT_EQ(first.find_first_not_of(SaveData::PasswordChars_small), std::string::npos) << first;
        EXPECT_EQ(ids.UserId(), first);
    }
    Ids migrated;
    migrated.UserId(Id("u1234567"));
    EXPECT_EQ(migrated.UserId(), "u1234567");
}

TEST(BackendIdRecord, OtherIdsAreStoredAsGiven) {
    Ids ids;
    EXPECT_FALSE(ids.ProfileId().has_value());
    // The defaults differ: this id starts as the text "0", while the profile id starts as null.
    EXPECT_EQ(ids.EventManagerId(), Id("0"));
    ids.ProfileId(Id("p"));
    ids.EventManagerId(std::nullopt);
    ids.DataTakeoverObjectId(Id(""));
    ids.DataTakeoverFlag(true);
    // The array getters hand out references, so these assignments must show up in the fields read
    // below.
    ids.EventDataId()[16] = "e";
    ids.WeeklyFishDataId()[12] = "w";
    ids.TournamentDataId()[9] = "t";
    EXPECT_EQ(ids.ProfileId(), Id("p"));
    EXPECT_FALSE(ids.EventManagerId().has_value());
    EXPECT_EQ(ids.DataTakeoverObjectId(), Id(""));
    EXPECT_TRUE(ids.DataTakeoverFlag());
    EXPECT_EQ(ids.mEventDataId[16], Id("e"));
    EXPECT_EQ(ids.mWeeklyFishDataId[12], Id("w"));
    EXPECT_EQ(ids.mTournamentDataId[9], Id("t"));
}

using BackendIdFile = SaveFixture;

TEST_F(BackendIdFile, TheUserIdReachesTheFileWithTheNextSave) {
    SaveData store;
    store.Load();
    const std::string id = store.m_NiftyCloud->UserId();
    // Reading the id changes only the record in memory; the file appears with the explicit save.
    EXPECT_FALSE(FileExists(SaveData::NiftyCloudDataName));
    ASSERT_TRUE(store.Save());
    SaveData again;
    again.Load();
    // The field is read directly because the getter would make a new id if the load had left it
    // unset.
    EXPECT_EQ(again.m_NiftyCloud->m_UserId, Id(id));
}

TEST(CommonRecord, FreshRecordHasVibrationOnAndNoVersion) {
    SaveData::CommonSaveData c;
    EXPECT_TRUE(c.IsVibration());
    EXPECT_EQ(c.Version(), 0);
    c.IsVibration(false);
    c.Version(100203);
    EXPECT_FALSE(c.isVibration);
    EXPECT_EQ(c.m_Version, 100203);
}

}  // namespace
