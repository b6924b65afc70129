/*
 * Checks how cue lists are read from JSON and how the sound manager turns them into lookup keys.
 * The CueList tests use the fixture's temporary asset folder, handing a list to a new manager or
 * loading a file they write. The last test walks the shipped list and its clips instead. A
 * LogCapture has to exist before the call whose lines it counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "tests/game/sound/SoundTestSupport.h"

namespace {

using tarn::SetAudioClipInfo;
using tarn::SoundManager;

class CueList : public tarn::test::SoundFixture {};

// Three entries go in and one key comes out. The second seA differs in both resource and loop
// flag, so an overwrite of the first would show in either check.
TEST_F(CueList, RegistersNamedEntriesInOrderAndReportsADuplicate) {
    eng::LogCapture log;
    SoundManager* sound = MakeManager(std::vector<SetAudioClipInfo>{
        {"seA", "SE/short", false, {}},
        {"", "SE/long", false, {}},  // no name: skipped without a word
        {"seA", "SE/long", true, {}},
    });
    const tarn::AudioClipInfo* a = sound->FindCue("seA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->resourceName, "SE/short");  // the first entry is kept
    EXPECT_FALSE(a->isLoop);
    EXPECT_EQ(sound->FindCue("sea"), nullptr);  // keys keep their case
    EXPECT_EQ(sound->FindCue(""), nullptr);
    EXPECT_EQ(log.Count("listed twice"), 1u);
}

// std::nullopt leaves the manager without a list, so it looks for Data/SoundCueList under the
// asset root. The miss costs only the cues: its ten audio sources are still made.
TEST_F(CueList, WithoutAListFileNothingIsRegistered) {
    eng::LogCapture log;
    SoundManager* sound = MakeManager(std::nullopt);  // the temporary asset folder has no list
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Data/SoundCueList is missing"));
    EXPECT_EQ(sound->FindCue("seButton"), nullptr);
    EXPECT_EQ(sound->gameObject()->GetComponents<eng::AudioSource>().size(), 10u);
}

TEST_F(CueList, BadEntriesAreLoggedAndLoseNothingElse) {
    std::filesystem::create_directories(assets().File("Data"));
    ASSERT_TRUE(eng::Storage::WriteAllText(assets().File("Data/Cues.json"), R"({"infos": [
        {"name": "seA", "resourceName": "SE/short", "isLoop": true},
        7,
        {"name": "seB", "resourceName": 5, "isLoop": "yes"},
        {"name": "seC", "resourceName": "SE/short", "audioSourcePrehab": {"loop": true}},
        {"name": "seD", "resourceName": "SE/long", "audioSourcePrehab": "SE/long"}
    ]})"));
    eng::LogCapture log;
    const auto list = SetAudioClipInfo::LoadList("Data/Cues");
    // Only the bare 7 is lost, so seB, third in the file, is list[1]. The log counts places in the
    // file from zero, hence "entry 1" for the 7. A field of the wrong type falls back to empty or
    // false and keeps its entry.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "seA");
    EXPECT_TRUE(list[0].isLoop);
    EXPECT_EQ(list[1].name, "seB");
    EXPECT_EQ(list[1].resourceName, "");
    EXPECT_FALSE(list[1].isLoop);
    EXPECT_EQ(log.Count("is not a text"), 1u);
    EXPECT_EQ(log.Count("is not true or false"), 1u);
    EXPECT_EQ(log.Count("entry 1 is not an object"), 1u);
    EXPECT_FALSE(list[3].audioSourcePrehab);
    EXPECT_EQ(log.Count("\"audioSourcePrehab\" is not an object"), 1u);

    // A sound object without its own clip takes the cue's resource.
    ASSERT_TRUE(list[2].audioSourcePrehab);
    eng::GameObject* own = list[2].audioSourcePrehab();
    auto* source = own->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(ClipName(source), "SE/short");
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying());
}

TEST(ShippedCueList, EveryCueTheGameNamesResolvesToAClip) {
    eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    eng::LogCapture log;
    const auto list = SetAudioClipInfo::LoadList(SoundManager::CueListPath);
    const char* kCues[] = {
        "bgmMenu",   "bgmFishing", "bgmFight",    "jingLanding", "jingSucceed", "jingFail",  "jingBreakoff",
        "seButton",  "seCancel",   "seCasting",   "seLure",      "seReel",      "seFishhit", "seFishsplash",
        "seHopping", "seDogwalk",  "seBoatstart", "seBoatmove",  "seLevelup",   "Decide",    "Coin"};
    const std::set<std::string> kLooping = {"bgmMenu", "bgmFishing", "bgmFight", "seReel", "seBoatmove"};
    // The equal size, with a count of 1 for each key below, means the list holds exactly these 21
    // names. A cue added to the shipped list must be added here too.
    EXPECT_EQ(list.size(), std::size(kCues));
    for (const char* key : kCues) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& info) { return info.name == key; });
        ASSERT_NE(it, list.end()) << key;
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const auto& info) { return info.name == key; }),
                  1)
            << key;
        EXPECT_EQ(it->isLoop, kLooping.count(key) == 1) << key;
        // A cue with its own sound object gives nullptr here and fails the next check, so each
        // shipped cue must name a clip below Sound/.
        auto clip = it->audioSourcePrehab ? nullptr : eng::AudioClip::Load("Sound/" + it->resourceName);
        ASSERT_NE(clip, nullptr) << key;
        EXPECT_EQ(clip->name(), it->resourceName) << key;  // so StopSE finds it
        EXPECT_EQ(clip->channels(), 1) << key;
        EXPECT_EQ(clip->frequency(), 22050) << key;
        EXPECT_GT(clip->length(), 0.05f) << key;
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

}  // namespace
