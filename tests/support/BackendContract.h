// The store contract: one suite of cases that every record store of the game must pass. A store
// joins by giving a StoreMaker and instantiating the suite:
//   INSTANTIATE_TEST_SUITE_P(Mine, BackendContract, ::testing::Values(StoreMaker{"Mine", MakeMine}));
// (and the same for BackendContractQueries). The cases are in tests/engine/net/BackendContractTest.cpp.
// Its harness hands out clients (installations) on one store, seeds it, and sets its server clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Backend.h"
#include "engine/net/Query.h"

namespace tarn::test {

using eng::net::Answer;
using eng::net::Backend;
using eng::net::Error;
using eng::net::Query;
using eng::net::Record;
using eng::net::TakeoverResult;
using eng::net::Value;

class StoreHarness {
  public:
    virtual ~StoreHarness() = default;
    // A client of the one store, as the installation `installation`.
    virtual std::shared_ptr<eng::net::Backend> Client(const std::string& installation) = 0;
    virtual void SetServerTime(int64_t ms) = 0;
    // Waits until the client has carried out every call handed to it (answers not yet delivered).
    virtual void Settle(eng::net::Backend& client) = 0;
};

// Makes a harness over a new store seeded with `seed`, following `schema`.
struct StoreMaker {
    std::string name;
    std::function<std::unique_ptr<StoreHarness>(const eng::net::Schema& schema,
                                                const std::vector<eng::net::Record>& seed)>
        make;
};

// The schema of the contract: one class of each access rule, and a prefixed family.
eng::net::Schema ContractSchema();

constexpr int64_t kStart = 1459468800000;  // 2016-04-01 00:00 UTC

class BackendContract : public ::testing::TestWithParam<StoreMaker> {
  protected:
    void SetUp() override { Open({}); }
    void Open(const std::vector<Record>& seed) {
        a.reset();
        b.reset();
        clients.clear();
        harness.reset();
        harness = GetParam().make(tarn::test::ContractSchema(), seed);
        harness->SetServerTime(kStart);
        a = Client("install-a");
        b = Client("install-b");
    }
    std::shared_ptr<Backend> Client(const std::string& id) {
        clients.push_back(harness->Client(id));
        return clients.back();
    }
    // Makes one call and delivers it: the handler runs exactly once, inside Deliver.
    template <typename F>
    Answer Call(Backend& client, F&& call) {
        int answered = 0;
        Answer got;
        call([&](const Answer& ans) {
            ++answered;
            got = ans;
        });
        EXPECT_EQ(answered, 0) << "an answer came inside the call";
        harness->Settle(client);
        client.Deliver();
        EXPECT_EQ(answered, 1);
        return got;
    }
    Answer Save(Backend& c, const Record& r) {
        return Call(c, [&](auto h) { c.Save(r, h); });
    }
    Answer Fetch(Backend& c, const std::string& cls, const std::string& id) {
        return Call(c, [&](auto h) { c.Fetch(cls, id, h); });
    }
    Answer Delete(Backend& c, const std::string& cls, const std::string& id) {
        return Call(c, [&](auto h) { c.Delete(cls, id, h); });
    }
    Answer Find(Backend& c, const Query& q) {
        return Call(c, [&](auto h) { c.Find(q, h); });
    }
    Answer Count(Backend& c, const Query& q) {
        return Call(c, [&](auto h) { c.Count(q, h); });
    }
    Answer Takeover(Backend& c, const std::string& id, const std::string& pw) {
        return Call(c, [&](auto h) { c.Takeover("Takeover", id, pw, h); });
    }
    std::string Made(Backend& c, const Record& r) {
        Answer ans = Save(c, r);
        EXPECT_TRUE(ans.ok()) << (ans.error ? ans.error->message : "");
        return ans.records.empty() ? std::string() : ans.records[0].ObjectId();
    }
    static Error::Code CodeOf(const Answer& ans) { return ans.error ? ans.error->code : Error::Code(-1); }

    std::unique_ptr<StoreHarness> harness;
    std::vector<std::shared_ptr<Backend>> clients;
    std::shared_ptr<Backend> a, b;
};

// Board1 holds "sort" as int64 (one record as a double) and "name": the queries the boards make.
class BackendContractQueries : public BackendContract {
  protected:
    void SetUp() override {
        BackendContract::SetUp();
        struct Row {
            const char* name;
            Value sort;
        };
        const Row rows[] = {
            {"a", int64_t(1000000000000)},  // 10^12: the first of cycle 1
            {"b", int64_t(1000000000005)},
            {"c", int64_t(2000000000000)},     // cycle 2
            {"d", 1000000000003.5},            // a double among the int64s
            {"e", int64_t(9007199254740993)},  // 2^53 + 1
            {"f", int64_t(5)},
        };
        for (const Row& row : rows) {
            Record r("Board1");
            r.Set("name", std::string(row.name));
            r.Set("sort", row.sort);
            r.Set("ProfileId", std::string(row.name[0] == 'f' ? "" : row.name));
            Made(row.name[0] == 'b' ? *b : *a, r);
        }
        Record other("Board2");
        other.Set("sort", int64_t(1000000000001));
        Made(*a, other);
    }
    std::string Names(const Answer& ans) {
        std::string s;
        for (const Record& r : ans.records) s += r.GetString("name").value_or("?");
        return s;
    }
};

}  // namespace tarn::test
