/*
 * Checks that text and JSON assets load from a root folder by a path without extension, and that
 * missing, malformed, unreadable or out-of-root ones give null and a log line. The fixture builds
 * a fresh asset tree in a temporary folder for each test and points eng::Resources at it. That
 * root outlives the fixture object, so teardown sets the default folder again.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    tarn::test::TempDir dir;
    std::string root;
    void SetUp() override {
        root = dir.Path() + "/assets";
        std::filesystem::create_directories(root + "/Data");
        std::filesystem::create_directories(root + "/Text/en");
        eng::Storage::WriteAllText(root + "/Data/AppInfo.json", R"({"width": 960})");
        eng::Storage::WriteAllText(root + "/Data/Broken.json", R"({"width": )");
        eng::Storage::WriteAllText(root + "/Text/en/title.txt", "Tarn");
        // Lies one level above the root and does exist, so a null for ../secret can't be put down
        // to a missing file.
        eng::Storage::WriteAllText(dir.Path() + "/secret.txt", "outside");
        // The link's own path stays under the root without any dot-dot; only its target shows that
        // it leaves.
        std::filesystem::create_symlink(dir.Path() + "/secret.txt", root + "/Text/en/link.txt");
        eng::Resources::SetRoot(root);
    }
    void TearDown() override { eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR); }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    auto json = eng::Resources::LoadJson("Data/AppInfo");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->json["width"], 960);
    auto text = eng::Resources::LoadText("Text/en/title");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Tarn");
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsAreNullWithALogLine) {
    eng::LogCapture log;
    EXPECT_EQ(eng::Resources::LoadText("Text/jp/title"), nullptr);
    EXPECT_TRUE(log.Contains("Text/jp/title"));
    EXPECT_EQ(eng::Resources::LoadJson("Data/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Data/Broken"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    eng::LogCapture log;
    for (const char* path : {"../secret", "Text/../../secret", "/etc/passwd", "Text/en/link"}) {
        EXPECT_EQ(eng::Resources::LoadText(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count("refused"), 4u);
    // Dot-dot alone is no ground for refusal: this resolves to Text/en/title, still inside the
    // root.
    EXPECT_TRUE(eng::Resources::IsSafePath("Text/en/../en/title"));
}

}  // namespace

namespace {

TEST_F(ResourcesTest, AnAssetThatCannotBeReadIsNullWithTheSystemsReason) {
    eng::LogCapture log;
    {
        tarn::test::FaultyFileSystem faulty;
        // Reads fail from the first one onward, so one setup covers both loads; the inner scope
        // ends the fault before the last load.
        faulty.FailFrom(eng::StorageFileSystem::Call::Read, 1, EIO);
        EXPECT_EQ(eng::Resources::LoadText("Text/en/title"), nullptr);
        EXPECT_EQ(eng::Resources::LoadJson("Data/AppInfo"), nullptr);
    }
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error,
                     std::string("Resource could not be read: Text/en/title (") + std::strerror(EIO)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Resource could not be read: Data/AppInfo"));
    // Nothing was cached from the failure: once the disk reads again, so does the asset.
    ASSERT_TRUE(eng::Resources::LoadText("Text/en/title"));
}

}  // namespace
