// The designer tables the game manager holds: its own, read here, and those of other areas, read by
// the loader the scene set-up installs; and the accessors the Parts give the manager for them.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/PlayerExpTbl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/NpcPlaceTable.h"

#include <utility>

namespace tarn {

namespace {
// One loader shared by all callers, empty until one is installed. Being local to the function, it
// is constructed on first use and so is ready even for a call made during static initialisation.
GameManager::AreaTablesLoader& AreaTables() {
    static GameManager::AreaTablesLoader loader;
    return loader;
}

// The position of a name is the index of its tables, and the name is the last part of their path:
// index 0 reads "Data/MissionInfoTbl/ThunderLake". A missing name would leave a null pointer,
// which the path building cannot take.
const char* const kCourseNames[GameManager::CourseTableNum] = {"ThunderLake", "CircleLake",   "NorthWetland",
                                                               "LakeAcer",    "SouthWetland", "RedRiver"};
}  // namespace

void GameManager::LoadEditorTables() {
    for (int c = 0; c < CourseTableNum; ++c) {
        m_MissionInfoRelease[size_t(c)] =
            LoadSharedTable<MissionInfoReleaseTbl>(std::string("Data/MissionInfoRelease/") + kCourseNames[c]);
        LoadTable(m_MissionInfo[size_t(c)], std::string("Data/MissionInfoTbl/") + kCourseNames[c]);
    }
    LoadTable(m_TournamentDataTbl);
    LoadTable(m_TournamentConditionInfo);
    // The two digits are built by hand: 7 gives "07" and 12 gives "12".
    for (int t = 0; t < TournamentTableNum; ++t)
        mTournamentNpcDataTbl[size_t(t)] = LoadSharedTable<TournamentNpcDataTbl>(
            eng::Format("Data/TournamentNpcDataTbl/{0}{1}", t / 10, t % 10));
    // Runs last, so the loader finds the manager's own tables already read. With none installed
    // the step is skipped.
    if (const AreaTablesLoader& loader = AreaTables()) loader(*this);
}

// Only stores the loader, replacing any earlier one; it has to be in place before LoadEditorTables
// runs to have an effect there.
void GameManager::InstallAreaTables(AreaTablesLoader loader) {
    AreaTables() = std::move(loader);
}

// The manager keeps ownership of the table. Null comes back for a number out of range, with a log
// line, and also for a table that is not loaded, without one.
const TournamentNpcDataTbl* GameManager::GetTournamentNpcDataTbl(int n) const {
    if (n < 0 || n >= TournamentTableNum) {
        eng::Log::Error(eng::Format("GameManager.GetTournamentNpcDataTbl: no tournament {0}", n));
        return nullptr;
    }
    return mTournamentNpcDataTbl[size_t(n)].get();
}

int GameManager::getPlayerExpInfoTbl(int level) const {
    return m_PlayerExpInfoTbl ? m_PlayerExpInfoTbl->getPlayerExpInfo(level) : 0;
}

BoatInfo GameManager::getBoatInfoTbl(int index) const {
    // Without a loaded table a default-constructed one answers. The result is returned by value,
    // so it outlives that temporary.
    return m_BoatInfoTbl ? m_BoatInfoTbl->getBoatInfoTbl(index) : BoatInfoTbl().getBoatInfoTbl(index);
}

// Keeps one placement object at a time and reuses it while the course stays the same. After a
// course change, or once the object is gone, the next call builds a new one, so callers should ask
// again and not hold on to the pointer.
eng::GameObject* GameManager::getNpcPlaceTable() {
    if (!m_NpcPlaceTable) return nullptr;
    if (mNpcPlaceObject && mNpcPlaceCourse == mCourseType) return mNpcPlaceObject.Get();
    if (mNpcPlaceObject) eng::Destroy(mNpcPlaceObject.Get());
    mNpcPlaceObject = m_NpcPlaceTable->BuildPlacementObject(int(mCourseType), transform());
    mNpcPlaceCourse = mCourseType;
    return mNpcPlaceObject.Get();
}

LureActionInitTbl GameManager::getLureDistanceRangeTbl(int lureType) const {
    return mLureDistanceRangeTbl ? mLureDistanceRangeTbl->getLureActionInitTbl(lureType)
                                 : LureDistanceRangeTbl().getLureActionInitTbl(lureType);
}

// Unlike the getter above, this stores the table it makes, so changes made through the reference
// show in later getLureDistanceRangeTbl calls.
LureDistanceRangeTbl& GameManager::LureDistanceRange() {
    if (!mLureDistanceRangeTbl) mLureDistanceRangeTbl = std::make_shared<LureDistanceRangeTbl>();
    return *mLureDistanceRangeTbl;
}

}  // namespace tarn
