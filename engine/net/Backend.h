// The game's record store, whichever stands behind it (in-process, the embedded SQLite file, a
// server). Every call answers exactly once, with records, a count or an error, and the answer is
// delivered on the engine's thread in the engine's frame (Deliver, called at the start of each
// frame); a second answer to one call is dropped with a log line. Class and key names are checked
// here, before any store sees them; the access rules of each class are the store's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/Query.h"
#include "engine/net/Reachability.h"
#include "engine/net/Record.h"
#include "engine/net/Schema.h"

namespace eng::net {

struct Error {
    enum class Code {
        NotReachable,     // no store to talk to
        NotFound,         // no record has that object id
        Forbidden,        // the class's access rule refuses the call
        BadRequest,       // a class or key name the game does not use, a malformed value
        TooManyAttempts,  // the takeover id is held after repeated wrong passwords
        StoreFailure,     // the store could not do it (a failing disk, a damaged file)
    };
    Code code = Code::StoreFailure;
    std::string message;
};

enum class TakeoverResult { Found, WrongPassword, NotFound };

struct Answer {
    std::optional<Error> error;  // absent on success
    // Save: the record as saved (object id and times set); Fetch: the record; Find: the matches;
    // Takeover: the record (Found) or a record holding only the object id (WrongPassword).
    std::vector<Record> records;
    int64_t count = 0;  // Count
    TakeoverResult takeover = TakeoverResult::NotFound;
    bool ok() const { return !error; }
};
using Handler = std::function<void(const Answer&)>;

enum class CallKind { Save, Fetch, Delete, Find, Count, Takeover, Num };
const char* CallKindName(CallKind kind);

// What a store is asked to do, after the names were checked.
struct Request {
    CallKind kind = CallKind::Fetch;
    Record record;          // Save
    std::string className;  // Fetch, Delete, Takeover
    std::string objectId;   // Fetch, Delete
    Query query;            // Find, Count
    std::string takeoverId, takeoverPassword;
};

// The names of a request are the game's (its class one of the schema's, its key names valid, its
// conditions comparing a number or a text), or the error that refuses it. Every store and
// tarn-server check with this one rule.
std::optional<Error> CheckRequestNames(const Schema& schema, const Request& request);

class Backend {
  public:
    Backend(Schema schema, std::string installation);
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    virtual Reachability GetReachability() const = 0;
    bool IsReachable() const { return GetReachability() != Reachability::NotReachable; }

    // Creates the record when it has no object id; otherwise updates the keys set on it since it came
    // from the store, and only those. A null handler: fire and forget.
    void Save(const Record& record, Handler handler = {});
    void Fetch(const std::string& className, const std::string& objectId, Handler handler);
    void Delete(const std::string& className, const std::string& objectId, Handler handler = {});
    void Find(const Query& query, Handler handler);
    // Counts every record that meets the conditions (order and limit do not matter).
    void Count(const Query& query, Handler handler);
    // The password-checked fetch of the takeover class: the record whose id key is `id` when the
    // password matches (never the password itself), its object id alone when it does not, or not found.
    void Takeover(const std::string& className, const std::string& id, const std::string& password,
                  Handler handler);

    // Runs the handlers of the answers that have arrived, on the calling thread; answers the number
    // run. The engine calls it at the start of every frame unless auto delivery is off.
    int Deliver();
    bool AutoDeliver() const { return m_AutoDeliver; }
    void SetAutoDeliver(bool on) { m_AutoDeliver = on; }
    // Calls made whose answer has not been delivered yet.
    size_t OpenCalls() const;

    const Schema& GetSchema() const { return m_Schema; }
    const std::string& Installation() const { return m_Installation; }

  protected:
    // Carries out one call; the store answers through Answer (from any thread), exactly once.
    virtual void Run(uint64_t call, Request request) = 0;
    void AnswerCall(uint64_t call, Answer answer);
    static Answer Failed(Error::Code code, std::string message);

  private:
    void Start(Request request, Handler handler);
    // The names of a request are the game's, or the call fails here with a log line.
    std::optional<Error> CheckNames(const Request& request) const;

    Schema m_Schema;
    std::string m_Installation;
    bool m_AutoDeliver = true;
    mutable std::mutex m_Mutex;
    uint64_t m_NextCall = 1;
    std::unordered_map<uint64_t, Handler> m_Open;
    std::vector<std::pair<uint64_t, Answer>> m_Arrived;
    std::vector<std::pair<uint64_t, Answer>> m_Delivering;  // kept to reuse its storage
};

// The store of a run that has none installed: not reachable, every call answers NotReachable.
class OfflineBackend final : public Backend {
  public:
    OfflineBackend() : Backend({}, {}) {}
    Reachability GetReachability() const override { return Reachability::NotReachable; }

  protected:
    void Run(uint64_t call, Request) override;
};

// The backend of the running engine. Each engine starts with an OfflineBackend; the front end (and a
// test) installs the real one after making the engine. Delivery joins the frame's input phase.
class Net {
  public:
    static Backend& Current();
    static void Install(std::shared_ptr<Backend> backend);
    static std::shared_ptr<Backend> Shared();
};

}  // namespace eng::net
