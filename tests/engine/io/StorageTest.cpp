#include <gtest/gtest.h>

#include "engine/io/Storage.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Storage, ABatchReplacesItsFilesOnlyAtCommit) {
    tarn::test::TempDir dir;
    const std::string a = dir.File("a.dat"), b = dir.File("b.dat");
    ASSERT_TRUE(eng::Storage::WriteAllText(a, "old a"));
    {
        eng::Storage::WriteBatch batch;
        ASSERT_TRUE(eng::Storage::WriteAllText(a, "new a"));
        ASSERT_TRUE(eng::Storage::WriteAllText(b, "new b"));
        // Until the commit a reader still sees the old files.
        EXPECT_EQ(*eng::Storage::ReadAllText(a), "old a");
        EXPECT_FALSE(eng::Storage::Exists(b));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(*eng::Storage::ReadAllText(a), "new a");
    EXPECT_EQ(*eng::Storage::ReadAllText(b), "new b");
    EXPECT_FALSE(eng::Storage::Exists(a + ".tmp"));
    EXPECT_FALSE(eng::Storage::Exists(b + ".tmp"));
    // Outside a batch a write lands at once.
    ASSERT_TRUE(eng::Storage::WriteAllText(a, "later"));
    EXPECT_EQ(*eng::Storage::ReadAllText(a), "later");
}

}  // namespace
