// tarn-server's settings: safe defaults, a file, the environment over the file, the command line
// over both, and every bad value refused with what is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "server/ServerSettings.h"
#include "tests/support/TempDir.h"

namespace {

// Calls LoadServerSettings inside the test, with arguments laid out as main would receive them,
// and checks the settings or the error text that come back; no server is started. The program name
// goes in front before the pointers are taken, because a later insert could move the strings they
// point to. An empty result means the settings were refused.
std::optional<tarn::server::ServerSettings> Load(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "tarn-server");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return tarn::server::LoadServerSettings(int(argv.size()), argv.data(), error);
}

TEST(ServerSettings, TheDefaultsListenOnLoopbackOnly) {
    std::string error;
    const auto s = Load({}, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->host, "127.0.0.1");
    EXPECT_EQ(s->storage, "sqlite");
    EXPECT_EQ(s->maxBodyBytes, 1024u * 1024u);
    EXPECT_FALSE(s->seedOnly);
}

TEST(ServerSettings, TheEnvironmentOverridesTheFileAndTheCommandLineBoth) {
    tarn::test::TempDir dir;
    // Each setting shows another level: the port is also in the environment, the database also on
    // the command line, and maxBody only here, so 2048 must survive.
    std::ofstream(dir.File("s.json")) << R"({"port": 9000, "database": "from-file.db", "maxBody": 2048})";
    ::setenv("TARN_SERVER_PORT", "9001", 1);
    std::string error;
    const auto s = Load({"--config", dir.File("s.json"), "--database", "from-line.db"}, error);
    ::unsetenv("TARN_SERVER_PORT");
    // The variable is cleared before this check because a failed ASSERT leaves the test at once,
    // and the port would then reach later tests in the same process.
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->port, 9001);
    EXPECT_EQ(s->database, "from-line.db");
    EXPECT_EQ(s->maxBodyBytes, 2048u);
}

TEST(ServerSettings, BadValuesAreRefusedWithWhatIsWrong) {
    tarn::test::TempDir dir;
    std::ofstream(dir.File("array.json")) << "[1]";
    std::ofstream(dir.File("unknown.json")) << R"({"password": "x"})";
    std::ofstream(dir.File("big.json")) << R"({"maxBody": 999999999999})";
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // 65536 is one past the highest port, and "80x" must not pass as 80.
    const Case kCases[] = {
        {{"--port", "65536"}, "port must be a whole number from 0 to 65535"},
        {{"--port", "80x"}, "port must be"},
        {{"--storage", "mysql"}, "storage must be"},
        {{"--host", ""}, "host is empty"},
        {{"--port"}, "--port needs a value"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--config", dir.File("missing.json")}, "cannot be read"},
        {{"--config", dir.File("array.json")}, "is not a JSON object"},
        {{"--config", dir.File("unknown.json")}, "\"password\" is not a setting"},
        {{"--config", dir.File("big.json")}, "maxBody must be"},
    };
    for (const Case& c : kCases) {
        // A fresh string for each case keeps an earlier message from satisfying a later one.
        std::string error;
        EXPECT_FALSE(Load(c.args, error)) << c.fragment;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
