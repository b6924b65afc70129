/*
 * Checks that preferences survive from run to run and that a bad file costs no data. Values are
 * held in memory and reach prefs.json when a frame ends, when the engine is destroyed or on Save;
 * Restart then starts a new engine on the same folder, so later reads come from the file. A
 * damaged file is set aside under a .corrupt name and a new one is written, while a file that
 * cannot be read stays in place and blocks saving.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Storage.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using eng::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // A fresh engine on the same data folder: what the next run of the game sees.
    void Restart() {
        // The old engine must be gone first: assigning the new one directly would build it while
        // the old one was alive and had not yet made its closing write.
        m_Engine.reset();
        eng::EngineConfig config;
        config.dataFolder = m_Data.Path();
        m_Engine = std::make_unique<eng::Engine>(config);
    }
    void SetUp() override { Restart(); }
    std::string File() const { return m_Data.File("prefs.json"); }

    tarn::test::TempDir m_Data;
    // Declared after m_Data and so destroyed before it: the engine's closing write still finds the
    // folder.
    std::unique_ptr<eng::Engine> m_Engine;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartWithTheirTypes) {
    PlayerPrefs::SetInt("count", -7);
    // A whole number on purpose: if it were written as a plain 1, it would read back as an int.
    PlayerPrefs::SetFloat("volume", 1.0f);
    PlayerPrefs::SetString("SignInArr", "[\"2026-12-20\",\"2026-12-21\"]");
    PlayerPrefs::SetString("name", "釣り人");
    m_Engine->Step();  // written at the end of the frame
    ASSERT_TRUE(eng::Storage::Exists(File()));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 42), 42);  // a whole float stays a float
    EXPECT_EQ(PlayerPrefs::GetString("SignInArr"), "[\"2026-12-20\",\"2026-12-21\"]");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "釣り人");
    // A value of another type gives the fallback and is not converted: -7 does not become "-7".
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
}

TEST_F(PlayerPrefsTest, AChangeAfterTheLastFrameIsWrittenWhenTheEngineEnds) {
    PlayerPrefs::SetInt("coins", 12);
    m_Engine.reset();  // no frame ended since the change
    // Read before Restart, so the text is what the ending engine wrote.
    const auto text = eng::Storage::ReadAllText(File());
    ASSERT_TRUE(text.has_value());
    // The file is searched as text, so this also pins its layout, with one space after the colon.
    EXPECT_NE(text->find("\"coins\": 12"), std::string::npos) << *text;
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
}

TEST_F(PlayerPrefsTest, DeleteAllAndDeleteKeyPersist) {
    PlayerPrefs::SetString("SignInArr", "x");
    PlayerPrefs::SetInt("keep", 1);
    // Puts both keys on disk first, so the deletion below has to reach the file and not just the
    // memory.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("keep");
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    m_Engine->Step();
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("SignInArr"));
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    PlayerPrefs::DeleteAll();
    m_Engine->Step();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("SignInArr"));
}

TEST_F(PlayerPrefsTest, AFileThatIsNotJsonIsKeptAsideAndNothingIsLost) {
    // The text stops inside a string, so it cannot be parsed.
    ASSERT_TRUE(eng::Storage::WriteAllText(File(), "{\"SignInArr\": \"abc"));
    Restart();
    // Capturing after Restart is early enough, because the file is loaded at the first access to a
    // preference and not when the engine starts.
    eng::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetString("SignInArr", "none"), "none");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "prefs.json.corrupt"));
    EXPECT_EQ(eng::Storage::ReadAllText(File() + ".corrupt"), "{\"SignInArr\": \"abc");
    // The damaged file was moved, not copied, which leaves the name free for the Save below.
    EXPECT_FALSE(eng::Storage::Exists(File()));
    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(eng::Storage::ReadAllText(File() + ".corrupt"), "{\"SignInArr\": \"abc");  // untouched
}

TEST_F(PlayerPrefsTest, EachDamagedFileIsKeptUnderANewNumberNeverOverAnEarlierOne) {
    const char* kDamaged[] = {"first damage", "second damage", "third damage"};
    for (const char* text : kDamaged) {
        ASSERT_TRUE(eng::Storage::WriteAllText(File(), text));
        Restart();
        // This read makes the new engine load the file and set it aside; the next round then
        // writes a new one under the free name.
        EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    }
    EXPECT_EQ(eng::Storage::ReadAllText(File() + ".corrupt"), "first damage");
    EXPECT_EQ(eng::Storage::ReadAllText(File() + ".corrupt.1"), "second damage");
    EXPECT_EQ(eng::Storage::ReadAllText(File() + ".corrupt.2"), "third damage");
}

// A file that is there but cannot be read is not damage: it stays as it is and is never saved over,
// and so do a named pipe, a folder or a link to a device under its name, which are never opened.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsLeftAloneAndNotSavedOver) {
    const char* kKinds[] = {"unreadable", "pipe", "folder", "device link"};
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        // Ends the engine before its file is replaced, so that no closing write can land on the
        // new one.
        m_Engine.reset();
        // remove_all deals with a file, a pipe or a folder alike, and removes a link itself, not
        // its target.
        std::filesystem::remove_all(File());
        const std::string k = kind;
        if (k == "unreadable") {
            ASSERT_TRUE(eng::Storage::WriteAllText(File(), "{\"a\": 3}"));
        } else if (k == "pipe") {
            ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
        } else if (k == "folder") {
            std::filesystem::create_directory(File());
        } else {
            std::filesystem::create_symlink("/dev/zero", File());
        }
        // symlink_status describes the link itself; status would follow it to the device.
        const auto type = std::filesystem::symlink_status(File()).type();
        eng::LogCapture log;
        {
            // Lives until the engine of this block has ended, so the fault covers the load, the
            // frame's write, Save and the closing write. It is gone before the file is read for
            // comparison below.
            tarn::test::FaultyFileSystem faulty;
            // Only this kind needs a made-up read error; the others are real entries of the wrong
            // type on the disk.
            if (k == "unreadable") faulty.FailOnPath(eng::StorageFileSystem::Call::Read, "prefs.json", EIO);
            Restart();
            EXPECT_EQ(PlayerPrefs::GetInt("a", 1), 1);
            // Gives the engine something to write; without a change, the Step and the closing
            // write would prove nothing.
            PlayerPrefs::SetInt("a", 5);
            EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);  // this run keeps it in memory
            m_Engine->Step();
            EXPECT_FALSE(PlayerPrefs::Save());
            m_Engine.reset();
        }
        // One line for the whole run, although the load, the frame's end, Save and the engine's
        // end all met the same file.
        EXPECT_EQ(log.Count("preferences file"), 1u) << "said once";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot be read"));
        EXPECT_FALSE(log.Contains("damaged"));
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), type);
        EXPECT_FALSE(std::filesystem::exists(File() + ".corrupt"));
        if (k == "unreadable") {
            EXPECT_EQ(eng::Storage::ReadAllText(File()), "{\"a\": 3}");
        }
    }
    std::filesystem::remove_all(File());
    Restart();
}

TEST_F(PlayerPrefsTest, EntriesOfOtherTypesDamageTheFileButTheRestIsRead) {
    // "b" is a list, which no preference can hold, and "d" is above the largest int, 2147483647.
    ASSERT_TRUE(eng::Storage::WriteAllText(File(), R"({"a": 3, "b": [1, 2], "c": "x", "d": 5000000000})"));
    Restart();
    eng::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));  // beyond an int
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"b\""));
    // The whole original is kept although most of it could be read: the rewritten file will lack
    // the two dropped entries.
    EXPECT_TRUE(eng::Storage::Exists(File() + ".corrupt"));
    m_Engine->Step();  // the readable entries get a sound file again
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "x");
}

TEST_F(PlayerPrefsTest, ANumberOutOfRangeIsReportedAndNeverWraps) {
    // 2^64 - 1 read as a signed number would be -1; 2^31 would be -2^31.
    ASSERT_TRUE(eng::Storage::WriteAllText(
        File(), R"({"huge": 18446744073709551615, "over": 2147483648, "under": -2147483649, "far": 1e39,)"
                R"( "top": 2147483647, "low": -2147483648, "kept": 7})"));
    Restart();
    eng::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
    // top and low are the last values that fit an int; over and under are one past them.
    EXPECT_EQ(PlayerPrefs::GetInt("top"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the direct literal would
    // have a wider type.
    EXPECT_EQ(PlayerPrefs::GetInt("low"), -2147483647 - 1);
    struct Case {
        const char* key;
        const char* line;
    };
    // 1e39 is above the largest float, about 3.4e38. Each expected line carries the number found
    // in the file, so the report tells what was dropped.
    const Case kCases[] = {{"huge", "\"huge\" holds 18446744073709551615, outside the numbers"},
                           {"over", "\"over\" holds 2147483648, outside"},
                           {"under", "\"under\" holds -2147483649, outside"},
                           {"far", "\"far\" holds 1e+39, outside"}};
    for (const auto& c : kCases) {
        // An entry out of range counts as absent, so GetInt gives the fallback and no clamped or
        // wrapped value.
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 42), 42) << c.key;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.key;
    }
    EXPECT_TRUE(eng::Storage::Exists(File() + ".corrupt")) << "the file as it was is kept aside";
}

TEST_F(PlayerPrefsTest, ATextThatIsNotUtf8ChangesNothing) {
    PlayerPrefs::SetString("SignInArr", "ok");
    eng::LogCapture log;
    // The bytes 0xff and 0xfe cannot occur in UTF-8. The text is refused when it is set, so the
    // earlier "ok" stays and can still be saved.
    PlayerPrefs::SetString("SignInArr", std::string("\xff\xfe", 2));
    EXPECT_EQ(PlayerPrefs::GetString("SignInArr"), "ok");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not UTF-8"));
    m_Engine->Step();  // and the file is still written
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("SignInArr"), "ok");
}

TEST_F(PlayerPrefsTest, ANumberThatCannotBeKeptChangesNothing) {
    PlayerPrefs::SetFloat("v", 0.5f);
    eng::LogCapture log;
    // JSON has no way to write infinity, so the value is refused when it is set and the old one
    // stays. 0.5 is exact in binary, which allows the plain comparison below.
    PlayerPrefs::SetFloat("v", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("v"), 0.5f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "preference v"));
}

}  // namespace
