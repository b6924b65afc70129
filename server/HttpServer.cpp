#include "server/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn::server {

namespace {
void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
}
}  // namespace

HttpServer::HttpServer(RecordService& service, const ServerSettings& settings)
    : m_Service(service), m_Settings(settings), m_Server(std::make_unique<httplib::Server>()) {
    httplib::Server& s = *m_Server;
    const int threads = m_Settings.threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    s.set_payload_max_length(m_Settings.maxBodyBytes);
    s.set_read_timeout(m_Settings.timeoutSeconds, 0);
    s.set_write_timeout(m_Settings.timeoutSeconds, 0);
    s.set_keep_alive_max_count(1000);
    // SO_REUSEADDR alone: httplib's default adds SO_REUSEPORT, with which a second server (or another
    // program) could bind the same port beside this one and take half of its requests.
    s.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof(yes));
    });
    // An answer goes out as headers and body in two writes; with Nagle's rule the body would wait for
    // the client's delayed acknowledgement, some 40 ms on every call.
    s.set_tcp_nodelay(true);
    s.Post("/v1/installations",
           [this](const httplib::Request&, httplib::Response& res) { Send(res, m_Service.Register()); });
    s.Get("/v1/time",
          [this](const httplib::Request&, httplib::Response& res) { Send(res, m_Service.Time()); });
    s.Post(R"(/v1/([a-z]+))", [this](const httplib::Request& req, httplib::Response& res) {
        Send(res, m_Service.Call(req.path, req.get_header_value("Authorization"), req.body));
    });
    // httplib answers an oversized body with 413 itself; the body says so in the service's form.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const char* code = res.status == 413   ? "BadRequest"
                           : res.status == 404 ? "BadRequest"
                                               : "StoreFailure";
        res.set_content(eng::Format(R"({{"error":{{"code":"{0}","message":"HTTP {1}"}}}})", code, res.status),
                        "application/json");
    });
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind() {
    if (m_Settings.port == 0) return m_Server->bind_to_any_port(m_Settings.host);
    return m_Server->bind_to_port(m_Settings.host, m_Settings.port) ? m_Settings.port : -1;
}

void HttpServer::Serve() {
    m_Serving = true;
    if (!m_StopAsked) m_Server->listen_after_bind();
    m_Serving = false;
}

void HttpServer::Stop() {
    m_StopAsked = true;
    // httplib drops a stop asked before its accept loop runs, and the loop then waits for ever: a
    // Serve on its way in is waited for until it listens (or has seen the stop and returned).
    while (m_Serving && !m_Server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Server->stop();
}

}  // namespace tarn::server
