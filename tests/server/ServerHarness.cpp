/*
 * Runs tarn-server for the tests in two ways and makes clients for it. In process, the server
 * works on a thread over a storage the caller hands in, with a clock the test can set; as a child
 * process it can be killed and started again on the same folder, where its database, port file and
 * log stay. Answers reach a test only while it calls Deliver, so the waiting helpers pump the
 * client until a condition holds or time runs out. The store contract gets the in-process server
 * wrapped as a StoreHarness.
 */
#include "tests/server/ServerHarness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/BackendChoice.h"
#include "server/ServerSettings.h"

namespace tarn::test {

// Each part refers to the one before it, so storage, service and HTTP server are made in this
// order. Port 0 lets the system pick a free port, which Bind returns; if binding fails, no thread
// is started.
InProcessServer::InProcessServer(std::unique_ptr<server::Storage> storage, const eng::net::Schema& schema,
                                 std::function<int64_t()> clock)
    : m_Storage(std::move(storage)) {
    server::ServerSettings settings;
    settings.port = 0;
    settings.threads = 4;
    m_Service =
        std::make_unique<server::RecordService>(*m_Storage, schema, std::move(clock), settings.maxBodyBytes);
    m_Http = std::make_unique<server::HttpServer>(*m_Service, settings);
    m_Port = m_Http->Bind();
    if (m_Port > 0) m_Thread = std::thread([this] { m_Http->Serve(); });
}

InProcessServer::~InProcessServer() {
    m_Http->Stop();
    // After a failed bind there is no thread to join.
    if (m_Thread.joinable()) m_Thread.join();
}

ServerProcess::ServerProcess(const std::string& folder, std::vector<std::string> extraArgs, std::string exe)
    : m_Folder(folder), m_Extra(std::move(extraArgs)), m_Exe(std::move(exe)) {}

ServerProcess::~ServerProcess() {
    if (m_Pid > 0) Stop();
}

// Returns true once the child has written its port. If the child exits early it is reaped and
// false comes back at once; after 20 seconds without a port the child is left to Stop, Kill or the
// destructor.
bool ServerProcess::Start() {
    const std::string portFile = m_Folder + "/port";
    // A port file left by an earlier run would otherwise be read as the new server's port.
    std::filesystem::remove(portFile);
    std::vector<std::string> args = {
        m_Exe, "--port", "0", "--port-file", portFile, "--database", m_Folder + "/tarn-server.db"};
    // Extra arguments come last: a test that passes its own "--port" counts on it overriding the 0
    // above.
    args.insert(args.end(), m_Extra.begin(), m_Extra.end());
    // Everything the child needs is made before the fork: it may only exec.
    const std::string logPath = m_Folder + "/server.log";
    // The pointers lead into the strings of `args`, which must not change from here on; execv
    // needs the closing null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_Pid = fork();
    if (m_Pid == 0) {
        // Appending keeps the output of earlier runs, so Output() shows a restarted server's whole
        // story.
        const int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(out, 1);
        dup2(out, 2);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(portFile);
        if (in >> m_Port && m_Port > 0) return true;
        int status = 0;
        if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
            m_Pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// SIGKILL gives the server no chance to finish its work. Waiting for the child means it is gone
// before a following Start uses the same folder or port.
void ServerProcess::Kill() {
    if (m_Pid <= 0) return;
    kill(m_Pid, SIGKILL);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_Pid = -1;
}

// Gives the exit code, or 128 plus the signal that ended the server, so 143 for SIGTERM (15); -1
// if none was running.
int ServerProcess::Stop() {
    if (m_Pid <= 0) return -1;
    kill(m_Pid, SIGTERM);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_Pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ServerProcess::Output() const {
    std::ifstream in(m_Folder + "/server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The token file is named after the installation: the same name in the same folder continues as
// the same owner, another name is another installation.
std::shared_ptr<eng::net::HttpBackend> HttpClient(const eng::net::Schema& schema, const std::string& url,
                                                  const std::string& folder,
                                                  const std::string& installation) {
    eng::net::HttpBackend::Options o;
    o.url = url;
    o.tokenFile = folder + "/" + installation + ".json";
    o.connectTimeoutMs = 1000;
    o.readTimeoutMs = 5000;
    o.retryDelayMs = 20;
    o.probeIntervalMs = 100;
    return std::make_shared<eng::net::HttpBackend>(schema, std::move(o));
}

// Returns an empty string on success, otherwise the reason. The cast makes sure that the server's
// client was chosen and not another store.
std::string InstallServerClient(const std::string& url, const std::string& folder) {
    std::string error;
    std::shared_ptr<eng::net::Backend> store = ChooseBackend(url, folder, error);
    if (!store) return error.empty() ? std::string("no store was chosen") : error;
    if (!std::dynamic_pointer_cast<eng::net::HttpBackend>(store)) return "not the server's client";
    eng::net::Net::Install(store);
    return std::string();
}

// `done` is checked first, so a condition that already holds delivers nothing more.
bool DeliverUntil(eng::net::HttpBackend& client, const std::function<bool()>& done, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        client.Deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

eng::net::Answer Wait(eng::net::HttpBackend& client, const std::function<void(eng::net::Handler)>& call) {
    eng::net::Answer got;
    bool answered = false;
    call([&](const eng::net::Answer& a) {
        got = a;
        answered = true;
    });
    // On a timeout the test is marked as failed but goes on, with a default Answer.
    EXPECT_TRUE(DeliverUntil(client, [&] { return answered; }));
    return got;
}

namespace {
class ServerStoreHarness final : public StoreHarness {
  public:
    ServerStoreHarness(const eng::net::Schema& schema, const std::vector<eng::net::Record>& seed,
                       const StorageOpener& open)
        : m_Schema(schema), m_Now(std::make_shared<std::atomic<int64_t>>(0)) {
        // The clock shares ownership of the time, and it is atomic because server threads read it
        // while the test sets it.
        m_Server = std::make_unique<InProcessServer>(open(schema, seed, m_Dir.Path()), schema,
                                                     [now = m_Now] { return now->load(); });
    }
    std::shared_ptr<eng::net::Backend> Client(const std::string& installation) override {
        return HttpClient(m_Schema, m_Server->Url(), m_Dir.Path(), installation);
    }
    void SetServerTime(int64_t ms) override { *m_Now = ms; }
    // The cast holds because Client makes nothing but HttpBackends.
    void Settle(eng::net::Backend& client) override { static_cast<eng::net::HttpBackend&>(client).Flush(); }

  private:
    TempDir m_Dir;
    eng::net::Schema m_Schema;
    std::shared_ptr<std::atomic<int64_t>> m_Now;
    // Declared last and so destroyed first: the server stops while its folder still exists.
    std::unique_ptr<InProcessServer> m_Server;
};
}  // namespace

// Name and opener are copied into the maker, which can outlive this call; each use builds a
// harness with its own folder and server.
StoreMaker ServerStoreMaker(const std::string& name, StorageOpener open) {
    return StoreMaker{
        name, [name, open](const eng::net::Schema& schema, const std::vector<eng::net::Record>& seed) {
            return std::unique_ptr<StoreHarness>(new ServerStoreHarness(schema, seed, open));
        }};
}

}  // namespace tarn::test
