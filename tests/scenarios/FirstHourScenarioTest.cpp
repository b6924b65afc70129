// A new player's first hour in one data folder, by taps from the boot scene, in Japanese and in
// English, on the embedded store with the server clock scripted: the title, the first-launch setup
// with a typed name, the whole lesson, the daily bonus, free fishing with catches and their
// level-up, the shop (a face, a lure bought and strengthened, an item pack), an outing using the
// item, a mission cleared and another failed at its time-up, a tournament to its end rank, the next
// server day's reward, every leaderboard with the player on it, an event week and its reward a week
// later, the options' volumes and home course, and a takeover to a second data folder. After each
// step the records it wrote are read back from the files and the store, and again after a clean
// relaunch on the same folder and store file, which opens on the main menu.
#include <gtest/gtest.h>

#include "game/language/LanguageManager.h"
#include "tests/support/FirstHourSteps.h"

namespace tarn {
namespace {

TEST_P(FirstHourScenario, ANewPlayersFirstHourKeepsEveryRecordAcrossRelaunches) {
    WholeHour();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstHourScenario,
                         ::testing::Values(SystemLanguage::Japanese, SystemLanguage::English),
                         HourLanguageName);

}  // namespace
}  // namespace tarn
