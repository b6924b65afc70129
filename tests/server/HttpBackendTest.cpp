// HttpBackend against a stand-in server whose answers the test chooses: reads are tried again after
// a timeout and writes are not; an unusable answer is an error with a log line; a token the server
// has forgotten is replaced once; the token file is the user's alone and a damaged one is replaced.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpBackend.h"
#include "game/online/BackendSchema.h"
#include "tests/support/TempDir.h"

namespace {

using eng::net::Answer;
using eng::net::Error;

// Runs a real httplib server on loopback in its own thread, so the client under test goes through
// actual sockets and timeouts. The handlers run on the server's threads while the test reads the
// counters, which is why those are atomic.
class StandInServer {
  public:
    // `answer` makes the reply of every call; registrations are answered with a fixed token.
    explicit StandInServer(std::function<void(const httplib::Request&, httplib::Response&)> answer) {
        // This must be registered before the pattern below, which also matches
        // "/v1/installations"; httplib takes the first handler that fits. The counter goes up
        // before the token is built, so the first token is 64 times 'b', the second 64 times 'c',
        // and a replacement differs from the token before it.
        m_Server.Post("/v1/installations", [this](const httplib::Request&, httplib::Response& res) {
            ++registrations;
            res.set_content(R"({"token":")" + std::string(64, char('a' + registrations % 6)) + R"("})",
                            "application/json");
        });
        m_Server.Post(R"(/v1/([a-z]+))", [this, answer](const httplib::Request& req, httplib::Response& res) {
            ++calls;
            lastAuthorization = req.get_header_value("Authorization");
            answer(req, res);
        });
        // Answered without touching `calls`, so a request for the time can't disturb the counted
        // tries.
        m_Server.Get("/v1/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"time":1})", "application/json");
        });
        // Binding comes before the thread starts, so Url() already has the real port when the
        // constructor returns.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    // stop() makes listen_after_bind() return; without it the join would wait forever.
    ~StandInServer() {
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    std::atomic<int> calls{0}, registrations{0};
    std::string lastAuthorization;

  private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = -1;
};

// Holds the fields of every kind of call at once, so one body serves find, count, save and
// takeover alike.
const char* kEmptyAnswer = R"({"records":[],"count":0,"takeover":"notFound"})";

class HttpBackendTest : public ::testing::Test {
  protected:
    // Clients of one test share the token file in `dir`, so a later client can meet the token an
    // earlier one stored. The short times keep the retries quick.
    std::shared_ptr<eng::net::HttpBackend> Client(const std::string& url) {
        eng::net::HttpBackend::Options o;
        o.url = url;
        o.tokenFile = dir.File("server-token.json");
        o.readTimeoutMs = 150;
        o.retryDelayMs = 1;
        o.readRetries = 2;
        return std::make_shared<eng::net::HttpBackend>(tarn::BackendSchema::Schema(), o);
    }
    // Turns a call with a handler into a plain return value. The handler writes into the local
    // `got`, so it has to run before the return: Flush waits for the requests and Deliver hands
    // over their answers.
    static Answer Call(eng::net::HttpBackend& c, const std::function<void(eng::net::Handler)>& call) {
        Answer got;
        call([&](const Answer& a) { got = a; });
        c.Flush();
        c.Deliver();
        return got;
    }
    tarn::test::TempDir dir;
};

// The server sleeps 400 ms against the client's read timeout of 150 ms, so no try gets its answer
// in time.
TEST_F(HttpBackendTest, ReadsAreTriedAgainAfterATimeoutAndWritesAreNot) {
    StandInServer server([](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        res.set_content(kEmptyAnswer, "application/json");
    });
    auto c = Client(server.Url());
    struct Case {
        const char* what;
        std::function<void(eng::net::HttpBackend&, eng::net::Handler)> call;
        // Requests in all, the first included: with readRetries at 2 a read makes 1 + 2 = 3, a
        // write 1.
        int tries;
    };
    eng::net::Record fish("FishRanking_LMB");
    fish.Set("Weight", int32_t(1));
    const Case kCases[] = {
        {"find", [](auto& b, auto h) { b.Find(eng::net::Query("ProfileData"), h); }, 3},
        {"count", [](auto& b, auto h) { b.Count(eng::net::Query("ProfileData"), h); }, 3},
        {"fetch", [](auto& b, auto h) { b.Fetch("ProfileData", "abc", h); }, 3},
        {"save: a second try could make a second record", [&](auto& b, auto h) { b.Save(fish, h); }, 1},
        {"delete", [](auto& b, auto h) { b.Delete("ProfileData", "abc", h); }, 1},
        {"takeover: a second try would count a wrong password twice",
         [](auto& b, auto h) { b.Takeover("DataMigrationData_Google", "abcd1234", "pass", h); }, 1},
    };
    for (const Case& k : kCases) {
        // `calls` runs on over the cases, so only the difference belongs to this one. The server
        // counts a request before it sleeps, so tries that time out are counted too.
        const int before = server.calls;
        const Answer a = Call(*c, [&](auto h) { k.call(*c, h); });
        EXPECT_EQ(server.calls - before, k.tries) << k.what;
        ASSERT_TRUE(a.error) << k.what;
        EXPECT_EQ(a.error->code, Error::Code::NotReachable) << k.what;
    }
    // The registration is answered at once by its own handler, so one token serves all twelve
    // requests of the table.
    EXPECT_FALSE(c->IsReachable());
    EXPECT_EQ(server.registrations, 1) << "the token is asked for once";
}

TEST_F(HttpBackendTest, AnswersTheGameCannotUseAreErrorsWithALogLine) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        Error::Code code;
    };
    // With status 200 the body itself is at fault. With the others the code comes from the error
    // the body names, or from the status alone where the body is empty: 429 gives TooManyAttempts,
    // 500 StoreFailure.
    const Case kCases[] = {
        {"not JSON", 200, "<html>", Error::Code::StoreFailure},
        {"no records", 200, R"({"count":1,"takeover":"found"})", Error::Code::StoreFailure},
        {"a record with a value of no type", 200,
         R"({"records":[{"className":"ProfileData","values":{"Lv":{"t":42,"v":1}}}],"count":0,"takeover":"notFound"})",
         Error::Code::StoreFailure},
        {"a negative count", 200, R"({"records":[],"count":-4,"takeover":"notFound"})",
         Error::Code::StoreFailure},
        {"an error the server names", 403, R"({"error":{"code":"Forbidden","message":"not yours"}})",
         Error::Code::Forbidden},
        {"an error with no body", 500, "", Error::Code::StoreFailure},
        {"a held id", 429, "", Error::Code::TooManyAttempts},
    };
    for (const Case& k : kCases) {
        StandInServer server([&](const httplib::Request&, httplib::Response& res) {
            res.status = k.status;
            res.set_content(k.body, "application/json");
        });
        // Declared after the server and so destroyed before it: the client is gone by the time its
        // server stops.
        auto c = Client(server.Url());
        eng::LogCapture log;
        const Answer a = Call(*c, [&](auto h) { c->Find(eng::net::Query("ProfileData"), h); });
        ASSERT_TRUE(a.error) << k.what;
        EXPECT_EQ(a.error->code, k.code) << k.what;
        EXPECT_TRUE(c->IsReachable()) << k.what << ": the server answered";
        // The log line is asked for only where the server claimed success but its body could not
        // be used.
        if (k.status == 200) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "unusable")) << k.what;
        }
        // The next case has a new server, so its client must start without this one's token and
        // register afresh.
        std::remove(dir.File("server-token.json").c_str());
    }
}

// A refused save is sent again although a timed-out one is not: the 401 says that the server did
// not take it, so no second record can come of it.
TEST_F(HttpBackendTest, AForgottenTokenIsReplacedOnceAndTheFileIsTheUsersAlone) {
    std::atomic<int> refusals{1};
    StandInServer server([&](const httplib::Request&, httplib::Response& res) {
        // The value before the decrement decides: with 1 the first call is refused and leaves 0,
        // and the second call is answered.
        if (refusals-- > 0) {
            res.status = 401;
            res.set_content(R"({"error":{"code":"Forbidden","message":"unknown token"}})",
                            "application/json");
            return;
        }
        res.set_content(kEmptyAnswer, "application/json");
    });
    auto c = Client(server.Url());
    eng::net::Record fish("FishRanking_LMB");
    fish.Set("Weight", int32_t(1));
    EXPECT_TRUE(Call(*c, [&](auto h) { c->Save(fish, h); }).ok()) << "the refused save went again once";
    // One registration for the first token and one for its replacement; one refused save and one
    // accepted.
    EXPECT_EQ(server.registrations, 2);
    EXPECT_EQ(server.calls, 2);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for group and others.
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("server-token.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The server refusing every token: one registration more, then the refusal is the answer.
    refusals = 100;
    // The stored token is refused, a third one is fetched and refused as well, and the client
    // gives up there instead of registering in a loop.
    const Answer refused = Call(*c, [&](auto h) { c->Find(eng::net::Query("ProfileData"), h); });
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, Error::Code::Forbidden);
    EXPECT_EQ(server.registrations, 3);
}

TEST_F(HttpBackendTest, ADamagedTokenFileIsReplacedAndABadAddressPlaysOffline) {
    // The temporary stream closes at the end of the statement, so the damaged text is on disk
    // before the client is made.
    std::ofstream(dir.File("server-token.json")) << "{not json";
    StandInServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(kEmptyAnswer, "application/json");
    });
    // Set up before the client, so the message is caught whether the file is read on construction
    // or at the first call.
    eng::LogCapture log;
    auto c = Client(server.Url());
    EXPECT_TRUE(Call(*c, [&](auto h) { c->Count(eng::net::Query("ProfileData"), h); }).ok());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is damaged"));
    // rfind from position 0 can match only at the start, so this checks the prefix: a new token
    // was sent after the damaged file.
    EXPECT_EQ(server.lastAuthorization.rfind("Bearer ", 0), 0u);

    // Refused are a missing host, a missing port, a port above 65535, a space in the host and
    // schemes other than http.
    for (const char* bad :
         {"http://", "http://host", "http://host:99999", "http://a b:80", "https://x:1", "ftp://x:1"}) {
        EXPECT_FALSE(eng::net::HttpBackend::IsServerUrl(bad)) << bad;
    }
    for (const char* good : {"http://127.0.0.1:8480", "http://localhost:80/", "http://[::1]:8480"}) {
        EXPECT_TRUE(eng::net::HttpBackend::IsServerUrl(good)) << good;
    }
    auto offline = Client("http://nowhere");
    EXPECT_FALSE(offline->IsReachable());
    const Answer a = Call(*offline, [&](auto h) { offline->Count(eng::net::Query("ProfileData"), h); });
    ASSERT_TRUE(a.error);
    EXPECT_EQ(a.error->code, Error::Code::NotReachable);
}

}  // namespace
