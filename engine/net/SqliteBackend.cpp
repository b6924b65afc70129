/*
 * Joins the worker thread of QueuedBackend to a SqliteStore, giving each call the installation's
 * token and the time at which it is carried out.
 */
#include "engine/net/SqliteBackend.h"

#include <chrono>
#include <utility>

namespace eng::net {

namespace {
SqliteBackend::Options WithClock(SqliteBackend::Options options) {
    if (!options.clock)
        options.clock = [] {
            using namespace std::chrono;
            return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        };
    return options;
}
}  // namespace

// The base reads options.installation before options is moved from, and m_Store is built from
// m_Options, which must therefore stay declared before it.
SqliteBackend::SqliteBackend(Schema schema, Options options)
    : QueuedBackend(schema, options.installation),
      m_Options(WithClock(std::move(options))),
      m_Store(std::move(schema), SqliteStore::Options{m_Options.path, m_Options.seed, false},
              m_Options.clock()) {
    if (m_Store.IsOpen()) StartWorker();
}

SqliteBackend::~SqliteBackend() {
    StopWorker();
}

Reachability SqliteBackend::GetReachability() const {
    return m_Store.IsOpen() ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

Answer SqliteBackend::Carry(const Request& request) {
    return m_Store.Execute(request, Installation(), m_Options.clock());
}

}  // namespace eng::net
