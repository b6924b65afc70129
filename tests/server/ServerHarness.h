// tarn-server in tests: the service with a storage of the test's choosing served on a free loopback
// port inside the test (for the store contract, which has a schema of its own), and the real
// tarn-server program started as a process (for everything a player or an operator would see).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpBackend.h"
#include "server/HttpServer.h"
#include "server/RecordService.h"
#include "server/Storage.h"
#include "tests/support/BackendContract.h"
#include "tests/support/TempDir.h"

namespace tarn::test {

// The service on 127.0.0.1 and a free port, on a thread of its own, until destroyed.
class InProcessServer {
  public:
    InProcessServer(std::unique_ptr<server::Storage> storage, const eng::net::Schema& schema,
                    std::function<int64_t()> clock);
    ~InProcessServer();
    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

  private:
    std::unique_ptr<server::Storage> m_Storage;
    std::unique_ptr<server::RecordService> m_Service;
    std::unique_ptr<server::HttpServer> m_Http;
    std::thread m_Thread;
    int m_Port = -1;
};

// The tarn-server program, started with a SQLite file in `folder` on a free loopback port (or the
// program `exe` that runs it with a scripted clock).
class ServerProcess {
  public:
    explicit ServerProcess(const std::string& folder, std::vector<std::string> extraArgs = {},
                           std::string exe = TARN_SERVER_EXE);
    ~ServerProcess();
    // Starts it (again, on the same file and a new port); false when it did not come up in 20 s.
    bool Start();
    // SIGKILL: no clean stop, as a crash or a power cut leaves it.
    void Kill();
    // SIGTERM and the wait for its exit; answers the exit code.
    int Stop();
    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    // What it wrote to stdout and stderr so far.
    std::string Output() const;

  private:
    std::string m_Folder;
    std::vector<std::string> m_Extra;
    std::string m_Exe;
    pid_t m_Pid = -1;
    int m_Port = -1;
};

// A client of a server as one installation (its token kept in `folder`/<installation>.json).
std::shared_ptr<eng::net::HttpBackend> HttpClient(const eng::net::Schema& schema, const std::string& url,
                                                  const std::string& folder, const std::string& installation);

// Installs as the running engine's backend the store tarn chooses for the data folder `folder` with
// --backend `url`: the server's client. Empty when it did, else why not.
std::string InstallServerClient(const std::string& url, const std::string& folder);

// Delivers the client's answers until `done`, or false after `seconds` of real time.
bool DeliverUntil(eng::net::HttpBackend& client, const std::function<bool()>& done, int seconds = 10);
// Makes one call and delivers until it has answered; the answer.
eng::net::Answer Wait(eng::net::HttpBackend& client, const std::function<void(eng::net::Handler)>& call);

// The store contract through HttpBackend on an in-process server over the storage `make` opens.
using StorageOpener = std::function<std::unique_ptr<server::Storage>(
    const eng::net::Schema& schema, const std::vector<eng::net::Record>& seed, const std::string& folder)>;
StoreMaker ServerStoreMaker(const std::string& name, StorageOpener open);

}  // namespace tarn::test
