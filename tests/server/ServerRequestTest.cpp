// tarn-server as a process, asked the way a client that is not the game might ask: without a token,
// with another's, with bodies that are too large, not JSON, or of names and types the game does not
// use. Each gets a clear HTTP error and changes nothing; nothing secret reaches its log.
#include <gtest/gtest.h>
#include <httplib.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/net/WireFormat.h"
#include "game/online/BackendSchema.h"
#include "tests/server/ServerHarness.h"

namespace {

using nlohmann::json;

// Starts a fresh tarn-server process for each test, registers one installation over plain HTTP and
// then posts hand-written requests, so the engine's own client does not stand between the test and
// the wire. SetUp fills the server, the client and the token in that order, since each needs the
// one before it. The tests then compare the status and error code of each answer, and use the
// number of profiles to tell whether the store changed. The last test also stops the process and
// searches its log and database file for secrets.
class ServerRequests : public ::testing::Test {
  protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the process reads them. A limit of 4096 bytes is passed by a 5000 character name,
        // while the other bodies stay far below it.
        std::ofstream(dir.File("settings.json")) << R"({"maxBody": 4096})";
        server = std::make_unique<tarn::test::ServerProcess>(
            dir.Path(), std::vector<std::string>{"--config", dir.File("settings.json")});
        ASSERT_TRUE(server->Start()) << server->Output();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        // Registration is sent without a bearer token, as it is the call that hands one out.
        httplib::Result res = client->Post("/v1/installations", "{}", "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        token = json::parse(res->body).at("token").get<std::string>();
    }
    httplib::Result Post(const std::string& path, const std::string& body, const std::string& bearer) {
        httplib::Headers headers;
        // An empty bearer leaves the header out altogether, which is what the "no token" case
        // needs.
        if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
        return client->Post(path.c_str(), headers, body, "application/json");
    }
    // The number of profiles, asked with the good token.
    int64_t Profiles() {
        // A method that returns a value cannot use ASSERT, so a failure is recorded here and -1
        // returned, which matches neither of the counts the test expects, 0 and 1.
        httplib::Result res = Post("/v1/count", R"({"query":{"className":"ProfileData"}})", token);
        EXPECT_TRUE(res && res->status == 200);
        return res ? json::parse(res->body).value("count", int64_t(-1)) : -1;
    }
    // The value is pasted in as raw JSON, not quoted, so a caller can pass a correct typed value
    // or one with a wrong type code. The empty objectId makes the save a new record.
    static std::string ProfileSave(const std::string& valueJson) {
        return R"({"record":{"className":"ProfileData","objectId":"","values":{"PlayerName":)" + valueJson +
               R"(},"changed":["PlayerName"]}})";
    }

    tarn::test::TempDir dir;
    std::unique_ptr<tarn::test::ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

TEST_F(ServerRequests, BadRequestsGetAClearErrorAndChangeNothing) {
    const std::string good = ProfileSave(R"({"t":0,"v":"Kenta"})");
    const std::string otherToken(64, 'a');
    struct Case {
        const char* what;
        std::string path, body, bearer;
        int status;
        const char* code;
    };
    // The first three rows carry a good body, so only the token can be at fault; the others carry
    // the good token. In the int32 row 4294967296 is 2 to the power of 32: cut to 32 bits it would
    // become 0 and look like a valid number.
    const Case kCases[] = {
        {"no token", "/v1/save", good, "", 401, "Forbidden"},
        {"a token this server never gave", "/v1/save", good, otherToken, 401, "Forbidden"},
        {"a token of another form", "/v1/save", good, "x' OR '1'='1", 401, "Forbidden"},
        {"a body over the limit", "/v1/save",
         ProfileSave(R"({"t":0,"v":")" + std::string(5000, 'x') + R"("})"), token, 413, "BadRequest"},
        {"not JSON", "/v1/save", "{\"record\": [", token, 400, "BadRequest"},
        {"JSON of another shape", "/v1/save", "[1,2,3]", token, 400, "BadRequest"},
        {"an unknown class", "/v1/save",
         R"({"record":{"className":"users; DROP TABLE records","values":{},"changed":[]}})", token, 400,
         "BadRequest"},
        {"a key name the game does not use", "/v1/save",
         R"({"record":{"className":"ProfileData","values":{"a b":{"t":0,"v":"x"}},"changed":["a b"]}})",
         token, 400, "BadRequest"},
        {"an unknown type code", "/v1/save", ProfileSave(R"({"t":99,"v":"x"})"), token, 400, "BadRequest"},
        {"a value of another type than its code", "/v1/save", ProfileSave(R"({"t":1,"v":"x"})"), token, 400,
         "BadRequest"},
        {"an int32 out of range", "/v1/save", ProfileSave(R"({"t":1,"v":4294967296})"), token, 400,
         "BadRequest"},
        {"an unknown call", "/v1/drop", "{}", token, 404, "BadRequest"},
        {"a find of the takeover class", "/v1/find", R"({"query":{"className":"DataMigrationData_Google"}})",
         token, 403, "Forbidden"},
        {"a fetch of the takeover class", "/v1/fetch",
         R"({"className":"DataMigrationData_Google","objectId":"abc"})", token, 403, "Forbidden"},
        {"a comparison that is not one", "/v1/find",
         R"({"query":{"className":"ProfileData","conditions":[{"key":"Lv","op":"or","value":{"t":1,"v":1}}]}})",
         token, 400, "BadRequest"},
    };
    for (const Case& c : kCases) {
        httplib::Result res = Post(c.path, c.body, c.bearer);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        // Parsing without exceptions turns a body that is not JSON into a value that is no object,
        // so the case fails with its name and body printed and the loop goes on.
        const json body = json::parse(res->body, nullptr, false);
        EXPECT_EQ(body.is_object() ? body["error"].value("code", "") : "", c.code)
            << c.what << ": " << res->body;
    }
    EXPECT_EQ(Profiles(), 0) << "a refused request changed the store";
    // The good request is answered: the refusals above were for what they held, not for the route.
    httplib::Result res = Post("/v1/save", good, token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(Profiles(), 1);
}

TEST_F(ServerRequests, TheServerClockNeedsNoTokenAndTokensNeverReachTheLog) {
    httplib::Result time = client->Get("/v1/time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    EXPECT_GT(json::parse(time->body).value("time", int64_t(0)), int64_t(1459468800000));
    // A takeover with a wrong password: neither it nor the token is written anywhere.
    httplib::Result res =
        Post("/v1/takeover", R"({"className":"DataMigrationData_Google","id":"abcd1234","password":"zq7x"})",
             token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // A takeover that matches nothing is an ordinary answer with status 200, told apart by this
    // field and not by an HTTP error.
    EXPECT_EQ(json::parse(res->body).value("takeover", ""), "notFound");
    EXPECT_EQ(server->Stop(), 0) << "a SIGTERM is a clean stop";
    const std::string log = server->Output();
    // This line must be found first: with an empty log the two searches below would pass without
    // proving anything.
    EXPECT_NE(log.find("registered"), std::string::npos) << log;
    EXPECT_EQ(log.find(token), std::string::npos) << "the token was logged";
    EXPECT_EQ(log.find("zq7x"), std::string::npos) << "the password was logged";
    // The store keeps only the token's hash.
    std::ifstream db(dir.File("tarn-server.db"), std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The file is read
    // after the process has ended, as raw bytes.
    const std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

}  // namespace
