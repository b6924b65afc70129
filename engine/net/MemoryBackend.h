// The in-process store, for tests: the same rules as the embedded store, a scripted server clock,
// failures injected per call kind, answers that come twice, and delivery on demand (turn auto
// delivery off and call Deliver). Several clients (installations) can share one store.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/Backend.h"
#include "engine/net/StoreRules.h"

namespace eng::net {

class MemoryBackend final : public Backend {
  public:
    struct Store {
        struct Stored {
            Record record;
            std::string owner;
        };
        std::map<std::string, Stored> records;  // by object id
        rules::TakeoverGuard guard;
        int64_t nowMs = 1577836800000;  // 2020-01-01 00:00 UTC until a test sets it
    };

    explicit MemoryBackend(Schema schema, std::string installation = "test-installation",
                           std::shared_ptr<Store> store = std::make_shared<Store>());
    // Another installation on the same store.
    std::shared_ptr<MemoryBackend> OtherClient(const std::string& installation) const;

    Reachability GetReachability() const override { return m_Reachability; }
    void SetReachability(Reachability r) { m_Reachability = r; }

    // The server clock that stamps every save.
    void SetServerTime(DateTime t) { m_Store->nowMs = t.ms; }
    void AdvanceServerTime(int64_t ms) { m_Store->nowMs += ms; }
    DateTime ServerTime() const { return {m_Store->nowMs}; }

    // The next `times` calls of the kind fail with `code` (and change nothing).
    void FailNext(CallKind kind, Error::Code code = Error::Code::StoreFailure, int times = 1);
    // The next call of the kind is answered twice.
    void AnswerNextTwice(CallKind kind) { m_Twice[size_t(kind)] = true; }
    // Calls made, per kind.
    int Calls(CallKind kind) const { return m_Calls[size_t(kind)]; }

    // Puts the operator's records in, as a new store's seeding does (no owner, no checks).
    void Seed(const std::vector<Record>& records);
    const Store& GetStore() const { return *m_Store; }

  protected:
    void Run(uint64_t call, Request request) override;

  private:
    Answer Execute(const Request& request);

    std::shared_ptr<Store> m_Store;
    Reachability m_Reachability = Reachability::ReachableViaLocalAreaNetwork;
    struct Failure {
        Error::Code code;
        int times = 0;
    };
    std::array<Failure, size_t(CallKind::Num)> m_Fail{};
    std::array<bool, size_t(CallKind::Num)> m_Twice{};
    std::array<int, size_t(CallKind::Num)> m_Calls{};
};

}  // namespace eng::net
