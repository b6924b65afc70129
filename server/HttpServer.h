// The socket side of tarn-server: cpp-httplib's server with the routes of RecordService, a body
// size limit, read and write timeouts and a fixed pool of threads.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "server/RecordService.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
}

namespace tarn::server {

class HttpServer {
  public:
    HttpServer(RecordService& service, const ServerSettings& settings);
    ~HttpServer();

    // Binds host:port (port 0: any free one); answers the bound port, or -1 when it cannot be had.
    int Bind();
    // Serves until Stop (from another thread). A Stop that comes before Serve has begun listening
    // is kept: Serve then returns at once.
    void Serve();
    void Stop();

  private:
    RecordService& m_Service;
    ServerSettings m_Settings;
    std::unique_ptr<httplib::Server> m_Server;
    std::atomic<bool> m_StopAsked{false}, m_Serving{false};
};

}  // namespace tarn::server
