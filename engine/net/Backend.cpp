/*
 * Turns each store call into a numbered request and brings its answer back to the caller's handler
 * by that number. Start files the handler in m_Open, checks the names and passes the request to
 * the store's Run. AnswerCall queues the result in m_Arrived, and Deliver later matches it to its
 * handler and runs it. m_Mutex guards the counter, the open calls and the queue, and is released
 * before Run or a handler is called. The rest keeps one current backend per engine run and hooks
 * its delivery into the input phase.
 */
#include "engine/net/Backend.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/SqliteBackend.h"

namespace eng::net {

const char* CallKindName(CallKind kind) {
    // There is no default case, so compilers that warn about unhandled enumerators point here when
    // a kind is added.
    switch (kind) {
        case CallKind::Save:
            return "save";
        case CallKind::Fetch:
            return "fetch";
        case CallKind::Delete:
            return "delete";
        case CallKind::Find:
            return "find";
        case CallKind::Count:
            return "count";
        case CallKind::Takeover:
            return "takeover";
        case CallKind::Num:
            break;
    }
    return "?";
}

Backend::Backend(Schema schema, std::string installation)
    : m_Schema(std::move(schema)), m_Installation(std::move(installation)) {}

Answer Backend::Failed(Error::Code code, std::string message) {
    Answer a;
    a.error = Error{code, std::move(message)};
    return a;
}

void Backend::Save(const Record& record, Handler handler) {
    Request r;
    r.kind = CallKind::Save;
    r.record = record;
    Start(std::move(r), std::move(handler));
}

void Backend::Fetch(const std::string& className, const std::string& objectId, Handler handler) {
    Request r;
    r.kind = CallKind::Fetch;
    r.className = className;
    r.objectId = objectId;
    Start(std::move(r), std::move(handler));
}

void Backend::Delete(const std::string& className, const std::string& objectId, Handler handler) {
    Request r;
    r.kind = CallKind::Delete;
    r.className = className;
    r.objectId = objectId;
    Start(std::move(r), std::move(handler));
}

void Backend::Find(const Query& query, Handler handler) {
    Request r;
    r.kind = CallKind::Find;
    r.query = query;
    Start(std::move(r), std::move(handler));
}

void Backend::Count(const Query& query, Handler handler) {
    Request r;
    r.kind = CallKind::Count;
    r.query = query;
    Start(std::move(r), std::move(handler));
}

void Backend::Takeover(const std::string& className, const std::string& id, const std::string& password,
                       Handler handler) {
    Request r;
    r.kind = CallKind::Takeover;
    r.className = className;
    // The id and password are values, not names: CheckRequestNames looks only at the class for
    // this kind, and both reach Run as given.
    r.takeoverId = id;
    r.takeoverPassword = password;
    Start(std::move(r), std::move(handler));
}

std::optional<Error> Backend::CheckNames(const Request& r) const {
    return CheckRequestNames(m_Schema, r);
}

std::optional<Error> CheckRequestNames(const Schema& schema, const Request& r) {
    auto bad = [](std::string message) { return Error{Error::Code::BadRequest, std::move(message)}; };
    std::string className;
    // Each kind carries its class in a different place; the default covers Fetch, Delete and
    // Takeover.
    switch (r.kind) {
        case CallKind::Save:
            className = r.record.ClassName();
            break;
        case CallKind::Find:
        case CallKind::Count:
            className = r.query.ClassName();
            break;
        default:
            className = r.className;
            break;
    }
    // Names are cut short in the log: they may come from a file or a peer.
    if (!schema.RuleOf(className))
        return bad(Format("class \"{0}\" is not one of the game's", className.substr(0, 64)));
    // A record may not set objectId as one of its keys, while a query condition may test it.
    if (r.kind == CallKind::Save) {
        for (const auto& [key, value] : r.record.Values())
            if (!Schema::IsValidKeyName(key) || key == "objectId")
                return bad(Format("key \"{0}\" is not a valid key name", key.substr(0, 64)));
    }
    if (r.kind == CallKind::Find || r.kind == CallKind::Count) {
        for (const Condition& c : r.query.Conditions()) {
            if (c.key != "objectId" && !Schema::IsValidKeyName(c.key))
                return bad(Format("condition key \"{0}\" is not a valid key name", c.key.substr(0, 64)));
            if (!IsNumber(c.value) && TypeOf(c.value) != ValueType::String)
                return bad(Format("condition on \"{0}\" compares an array", c.key));
        }
        // An empty order key means no order was asked for, so it is not checked as a name.
        if (!r.query.OrderKey().empty() && !Schema::IsValidKeyName(r.query.OrderKey()))
            return bad(Format("order key \"{0}\" is not a valid key name", r.query.OrderKey().substr(0, 64)));
    }
    return std::nullopt;
}

void Backend::Start(Request request, Handler handler) {
    uint64_t call = 0;
    {
        // The handler is filed before Run because the answer may arrive during Run or from another
        // thread, and Deliver drops an answer whose call is not in m_Open. The lock ends before
        // Run, since a store that answers at once takes the same non-recursive mutex in
        // AnswerCall.
        std::lock_guard<std::mutex> lock(m_Mutex);
        call = m_NextCall++;
        m_Open.emplace(call, std::move(handler));
    }
    // A refused call is answered through the queue like any other, so its handler never runs
    // inside the call that made it.
    if (std::optional<Error> error = CheckNames(request)) {
        Log::Error(Format("backend {0} refused: {1}", CallKindName(request.kind), error->message));
        Answer a;
        a.error = std::move(error);
        AnswerCall(call, std::move(a));
        return;
    }
    Run(call, std::move(request));
}

void Backend::AnswerCall(uint64_t call, Answer answer) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The call number is not checked here; a repeated answer is queued too and recognised in
    // Deliver.
    m_Arrived.emplace_back(call, std::move(answer));
}

int Backend::Deliver() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Swapping keeps the lock short and lets the two vectors trade storage. Answers queued
        // while handlers run go to m_Arrived, so the loop's iterators stay valid and the loop ends
        // even if each handler makes another call. A handler must not call Deliver itself, because
        // that would clear the vector being walked.
        m_Delivering.clear();
        m_Delivering.swap(m_Arrived);
    }
    int run = 0;
    for (auto& [call, answer] : m_Delivering) {
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            auto it = m_Open.find(call);
            // If call 7 is answered twice, the first answer erases its entry and the second finds
            // none; it is logged and not counted.
            if (it == m_Open.end()) {
                Log::Error(Format("backend: call {0} answered twice; the second answer is dropped", call));
                continue;
            }
            // Taking the handler out under the lock lets it run unlocked, so it can start calls or
            // read OpenCalls without deadlock.
            handler = std::move(it->second);
            m_Open.erase(it);
        }
        // Fire-and-forget calls with a null handler are counted as well.
        ++run;
        // A handler may make further calls; their answers come in a later delivery.
        if (handler) handler(answer);
    }
    // Releases the delivered records now instead of holding them until the next delivery.
    m_Delivering.clear();
    return run;
}

size_t Backend::OpenCalls() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Open.size();
}

void OfflineBackend::Run(uint64_t call, Request) {
    // Answers from within Run, yet the handler still waits for the next Deliver.
    AnswerCall(call, Failed(Error::Code::NotReachable, "no backend store"));
}

namespace {
// The backend of one run; its hook delivers the answers at the start of each frame.
struct NetState {
    std::shared_ptr<Backend> backend = std::make_shared<OfflineBackend>();
    NetState() = default;
    explicit NetState(Engine& engine) {
        engine.AddHook(Engine::Phase::Input, [&engine] {
            // Looked up each frame, so a backend installed after the hook was added is the one
            // served.
            Backend& b = Net::Current();
            if (!b.AutoDeliver()) return;
            // A headless run must be the same run again for one seed and script: there the embedded
            // store's calls of a frame are answered at the start of the next, however busy its thread
            // was. A window never waits for the store, and a server's answers are the network's.
            if (engine.Config().headless)
                if (auto* embedded = dynamic_cast<SqliteBackend*>(&b)) embedded->Flush();
            b.Deliver();
        });
    }
};
NetState& S() {
    return Engine::CurrentRunState<NetState>();
}
}  // namespace

Backend& Net::Current() {
    return *S().backend;
}

std::shared_ptr<Backend> Net::Shared() {
    // Shares ownership, so the holder keeps this backend alive after Install replaces it; the
    // reference from Current does not.
    return S().backend;
}

void Net::Install(std::shared_ptr<Backend> backend) {
    // Null installs an OfflineBackend, so Current always has an object to return. Calls still open
    // on the replaced backend are no longer delivered by the frame hook.
    S().backend = backend ? std::move(backend) : std::make_shared<OfflineBackend>();
}

}  // namespace eng::net
