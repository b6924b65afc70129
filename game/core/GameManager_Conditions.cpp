// The conditions of an outing by mode: the tournament's rows, the mission's row or the free-fishing
// settings, with a mission's random season, weather and water temperature resolved once and kept.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"

namespace tarn {

// Loads the mission row that getSeason(), getWeather() and getWaterTemperatureType() later read
// and resolve in place. mCourseType and m_MissionNum must be set before the call. Loading again
// replaces any resolved values, so a row marked Random is drawn afresh by the next getter.
void GameManager::SetmissionInfo() {
    const int course = int(mCourseType);
    if (course < 0 || course >= int(m_MissionInfo.size())) {
        eng::Log::Error(eng::Format("GameManager: no mission table for course {0}", course));
        // The keeper size and the pause flag below are still set in this case, from a default-made
        // row.
        m_MissionInformation = {};
    } else {
        m_MissionInformation = m_MissionInfo[size_t(course)].getFishInfo(m_MissionNum);
    }
    KeeperSize(CheckLanguage() ? m_MissionInformation.KeeperSize_in : m_MissionInformation.KeeperSize_cm);
    mNpcPauseFlag = true;
}

// The condition row depends on the sum of index and day, so index 2 on day 3 and index 0 on day 5
// give the same row.
void GameManager::SetTournamentInfo(int index, int day) {
    const auto& rows = m_TournamentConditionInfo.rows;
    if (rows.empty()) {
        eng::Log::Error("GameManager: the tournament-condition table is empty");
        m_TournamentConditionInformation = {};
        return;
    }
    const int count = int(rows.size());
    // RowNum sets the cycle and count then fits it to the rows really loaded. The remainder of a
    // negative number is negative in C++, hence the added count: with 10 rows, -3 becomes (-3 +
    // 10) % 10 = 7.
    const int row = (((index + day) % TournamentConditionInfoTbl::RowNum) % count + count) % count;
    m_TournamentConditionInformation = rows[size_t(row)];
}

void GameManager::SetTournamentData(int /*index*/, int day) {
    const auto& rows = m_TournamentDataTbl.rows;
    if (rows.empty()) {
        eng::Log::Error("GameManager: the tournament table is empty");
        m_TournamentData = {};
    } else {
        const int count = int(rows.size());
        const int row = ((day % Tarn3Define::TournamentNum) % count + count) % count;
        // Copied before the course is altered, so the table row keeps its own course. Days 10 to
        // 19 give day / 10 = 1 and move to the south; days 20 to 29 give 2 and stay north.
        m_TournamentData = rows[size_t(row)];
        // The north wetland's tournaments move to the south wetland every other cycle of ten days.
        if (m_TournamentData.course == CourseType::NorthWetland && (day / 10) % 2 == 1)
            m_TournamentData.course = CourseType::SouthWetland;
    }
    KeeperSize(CheckLanguage() ? m_TournamentData.KeeperSize_in : m_TournamentData.KeeperSize_cm);
    // Taken after the wetland move, and needed before getSeason(), which limits a tournament's
    // season by mCourseType.
    mCourseType = m_TournamentData.course;
}

// The size must be in the unit of the current language. That unit is stored with it, so a later
// language change does not alter what the number means.
void GameManager::KeeperSize(float size) {
    mKeeperSize = size;
    mKeeperSizeInInches = CheckLanguage();
}

float GameManager::KeeperSizeCentimeter() const {
    // -1 (none set) and 0 (every fish counts) mean the same in either unit.
    if (mKeeperSize <= 0) return mKeeperSize;
    return mKeeperSizeInInches ? mKeeperSize * Tarn3Define::OneInch : mKeeperSize;
}

// Despite its name this writes: the tournament and mission branches hold a reference into the
// loaded row, so an adjusted or drawn season stays until the row is loaded again.
GameManager::Season GameManager::getSeason() {
    if (m_GameStatus == GameStatusNum::Tournament) {
        Season& season = m_TournamentConditionInformation.season;
        const bool wetland =
            mCourseType == CourseType::NorthWetland || mCourseType == CourseType::SouthWetland;
        // A course keeps only the seasons it has.
        if (wetland && season == Season::Winter) {
            season = Season::Spring;
        } else if (mCourseType == CourseType::RedRiver &&
                   (season == Season::Spring || season == Season::Summer)) {
            season = Season::Autumn;
        }
        return season;
    }
    if (m_GameStatus == GameStatusNum::Mission) {
        Season& season = m_MissionInformation.season;
        // A fixed mission season is returned as it is, without the course limits applied to
        // tournaments. The draws below keep to those limits themselves.
        if (season == Season::Random) {
            if (mCourseType == CourseType::RedRiver) {
                season = eng::Random::Range(0, 100) > 49 ? Season::Winter : Season::Autumn;
            } else if (mCourseType == CourseType::NorthWetland || mCourseType == CourseType::SouthWetland) {
                const int r = eng::Random::Range(0, 99);
                // Winter is left out for the wetlands. A draw of 33 gives Spring, 34 gives Summer
                // and 67 gives Autumn.
                season = r <= 33 ? Season::Spring : r <= 66 ? Season::Summer : Season::Autumn;
            } else {
                const int r = eng::Random::Range(0, 100);
                season = r <= 25   ? Season::Spring
                         : r <= 50 ? Season::Summer
                         : r <= 75 ? Season::Autumn
                                   : Season::Winter;
            }
        }
        return season;
    }
    return m_FreeFishingInfo.season;
}

GameManager::Weather GameManager::getWeather() {
    const DebugParams* params = DebugManager::Instance()->DebugParams();
    if (params && params->IsDebugMode()) {
        const int forced = params->IsWeatherChange();
        // The forced weather wins in every mode but is not stored, so the row's own weather
        // returns once debugging is off. Values outside 0 to 2, such as -1, force nothing.
        if (forced >= 0 && forced <= 2) return Weather(forced);
    }
    if (m_GameStatus == GameStatusNum::Tournament) return m_TournamentConditionInformation.weather;
    if (m_GameStatus == GameStatusNum::Mission) {
        Weather& weather = m_MissionInformation.weather;
        // A random mission weather is never rain.
        if (weather == Weather::Random)
            weather = eng::Random::Range(0, 100) > 49 ? Weather::Cloudiness : Weather::Sunny;
        return weather;
    }
    return m_FreeFishingInfo.weather;
}

// Only a mission's Random is resolved here, and it is written back so that repeated calls agree.
GameManager::WaterTemperatureType GameManager::getWaterTemperatureType() {
    if (m_GameStatus == GameStatusNum::Tournament) return m_TournamentConditionInformation.waterTemperature;
    if (m_GameStatus == GameStatusNum::Mission) {
        WaterTemperatureType& water = m_MissionInformation.waterTemperature;
        if (water == WaterTemperatureType::Random) {
            const int r = eng::Random::Range(0, 99);
            water = r <= 33   ? WaterTemperatureType::Warm
                    : r <= 66 ? WaterTemperatureType::Common
                              : WaterTemperatureType::Cold;
        }
        return water;
    }
    return m_FreeFishingInfo.waterTemperature;
}

}  // namespace tarn
