/*
 * Checks how LoadOrCreateInstallationId keeps a token of 32 lowercase hex digits in a folder's
 * "installation" file: made on the first call, read back on the next, and replaced when the stored
 * text is damaged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/Installation.h"
#include "tests/support/TempDir.h"

namespace {

// Reads the first line without its line break. A file that cannot be opened gives an empty text,
// which then fails the compare with the token.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST(Installation, TheTokenIsMadeOnceAndKept) {
    tarn::test::TempDir dir;
    const std::string token = eng::net::LoadOrCreateInstallationId(dir.Path());
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(FileText(dir.File("installation")), token);
    EXPECT_EQ(eng::net::LoadOrCreateInstallationId(dir.Path()), token);
    tarn::test::TempDir other;
    EXPECT_NE(eng::net::LoadOrCreateInstallationId(other.Path()), token) << "each installation draws its own";
}

TEST(Installation, ADamagedTokenIsReplacedWithALogLine) {
    // The third text has the right length but ends in g, which is no hex digit; the fourth has 36
    // characters, four too many.
    const char* const kDamaged[] = {"", "short", "0123456789abcdef0123456789abcdeg",
                                    "0123456789abcdef0123456789abcdef0123"};
    for (const char* text : kDamaged) {
        tarn::test::TempDir dir;
        std::ofstream(dir.File("installation")) << text << "\n";
        eng::LogCapture log;
        const std::string token = eng::net::LoadOrCreateInstallationId(dir.Path());
        EXPECT_EQ(token.size(), 32u) << text;
        EXPECT_NE(token, text);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "damaged")) << text;
        EXPECT_EQ(FileText(dir.File("installation")), token) << text;
    }
}

}  // namespace
