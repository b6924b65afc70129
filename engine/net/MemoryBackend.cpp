/*
 * Answers store calls in the calling process from a map of records that several clients can share.
 * Run counts the call, then picks an injected failure, an unreachable answer or the result of
 * Execute, and hands it to AnswerCall once or twice. Execute applies the checks of StoreRules
 * before it changes a record, and strips secrets from the records it copies out. Owners, the
 * takeover guard and the clock live in the shared Store, while failures, counters and reachability
 * belong to one client. Nothing here locks the Store, so its clients must not run on several
 * threads at once.
 */
#include "engine/net/MemoryBackend.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace eng::net {

MemoryBackend::MemoryBackend(Schema schema, std::string installation, std::shared_ptr<Store> store)
    : Backend(std::move(schema), std::move(installation)), m_Store(std::move(store)) {}

// The new client shares records, guard and clock, but starts with its own counters, no injected
// failures and the default reachability.
std::shared_ptr<MemoryBackend> MemoryBackend::OtherClient(const std::string& installation) const {
    return std::make_shared<MemoryBackend>(GetSchema(), installation, m_Store);
}

// A second call for the same kind replaces the first; the counts do not add up.
void MemoryBackend::FailNext(CallKind kind, Error::Code code, int times) {
    m_Fail[size_t(kind)] = Failure{code, times};
}

// Each record is copied because its password is hashed and its state set here. A record without an
// id gets a new one, and one whose id is already stored replaces that entry.
void MemoryBackend::Seed(const std::vector<Record>& records) {
    for (Record r : records) {
        const ClassRule* rule = GetSchema().RuleOf(r.ClassName());
        if (rule) rules::HashTakeoverPassword(GetSchema(), *rule, r);
        std::string id = r.ObjectId().empty() ? rules::NewObjectId() : r.ObjectId();
        r.SetStoreState(id, {m_Store->nowMs}, {m_Store->nowMs});
        m_Store->records[id] = Store::Stored{std::move(r), std::string()};
    }
}

void MemoryBackend::Run(uint64_t call, Request request) {
    const size_t kind = size_t(request.kind);
    ++m_Calls[kind];
    Answer answer;
    // An injected failure comes before the reachability test and is used up even while
    // unreachable. After FailNext with times 2, two calls fail and the third goes on.
    if (m_Fail[kind].times > 0) {
        --m_Fail[kind].times;
        answer = Failed(m_Fail[kind].code, Format("injected {0} failure", CallKindName(request.kind)));
    } else if (!IsReachable()) {
        answer = Failed(Error::Code::NotReachable, "the network is not reachable");
    } else {
        answer = Execute(request);
    }
    // The flag doubles whatever answer was chosen, a failure too. The first delivery takes a copy
    // because the second moves the answer away.
    if (m_Twice[kind]) {
        m_Twice[kind] = false;
        AnswerCall(call, answer);
    }
    AnswerCall(call, std::move(answer));
}

// The class named in a request must have a rule in the schema, since the results of RuleOf are
// dereferenced without a test.
Answer MemoryBackend::Execute(const Request& r) {
    const Schema& schema = GetSchema();
    Store& s = *m_Store;
    auto notFound = [](const std::string& id) {
        return Failed(Error::Code::NotFound, Format("no record has the object id \"{0}\"", id.substr(0, 64)));
    };
    auto refused = [](const Error& e) {
        Answer a;
        a.error = e;
        return a;
    };
    Answer a;
    switch (r.kind) {
        case CallKind::Save: {
            const ClassRule& rule = *schema.RuleOf(r.record.ClassName());
            Store::Stored* existing = nullptr;
            if (!r.record.ObjectId().empty()) {
                auto it = s.records.find(r.record.ObjectId());
                // An id that belongs to a record of another class is answered like an unknown one.
                if (it == s.records.end() || it->second.record.ClassName() != r.record.ClassName())
                    return notFound(r.record.ObjectId());
                existing = &it->second;
            }
            // A null owner tells CheckSave that the record is new. The check comes before any
            // change, so a refused save leaves the store as it was.
            if (auto e = rules::CheckSave(schema, rule, existing ? &existing->owner : nullptr, Installation(),
                                          r.record))
                return refused(*e);
            Record incoming = r.record;
            rules::HashTakeoverPassword(schema, rule, incoming);
            // Only the changed keys are merged: with score 5 and name "a" stored, a save that
            // changed score to 7 leaves 7 and "a". The creation date and the owner stay.
            if (existing) {
                for (const std::string& key : incoming.ChangedKeys())
                    existing->record.SetValueUnchanged(key, *incoming.Find(key));
                existing->record.SetStoreState(existing->record.ObjectId(), *existing->record.CreateDate(),
                                               {s.nowMs});
            } else {
                const std::string id = rules::NewObjectId();
                incoming.SetStoreState(id, {s.nowMs}, {s.nowMs});
                // The saving client becomes the owner. The pointer stays good because a std::map
                // does not move its elements.
                existing = &(s.records[id] = Store::Stored{incoming, Installation()});
            }
            // The caller's record comes back with its id and times; its keys are the caller's.
            Record saved = r.record;
            saved.SetStoreState(existing->record.ObjectId(), *existing->record.CreateDate(),
                                *existing->record.UpdateDate());
            rules::StripSecrets(schema, rule, saved);
            a.records.push_back(std::move(saved));
            return a;
        }
        case CallKind::Fetch:
        case CallKind::Delete: {
            const ClassRule& rule = *schema.RuleOf(r.className);
            auto it = s.records.find(r.objectId);
            // Reading is checked before the lookup, so a class closed to reads gives the same
            // refusal whether the id exists or not. A delete needs the record first, as its check
            // asks for the owner.
            if (r.kind == CallKind::Fetch)
                if (auto e = rules::CheckRead(rule)) return refused(*e);
            if (it == s.records.end() || it->second.record.ClassName() != r.className)
                return notFound(r.objectId);
            if (r.kind == CallKind::Delete) {
                if (auto e = rules::CheckDelete(rule, it->second.owner, Installation())) return refused(*e);
                s.records.erase(it);
                return a;
            }
            Record out = it->second.record;
            rules::StripSecrets(schema, rule, out);
            a.records.push_back(std::move(out));
            return a;
        }
        case CallKind::Find:
        case CallKind::Count: {
            const ClassRule& rule = *schema.RuleOf(r.query.ClassName());
            if (auto e = rules::CheckRead(rule)) return refused(*e);
            const std::string& order = r.query.OrderKey();
            // The pointers lead into the shared map and hold only while no record is erased;
            // copies are made for the answer.
            std::vector<const Record*> found;
            for (const auto& [id, stored] : s.records) {
                const Record& rec = stored.record;
                if (rec.ClassName() != r.query.ClassName() || !r.query.Matches(rec)) continue;
                if (!order.empty() && !(rec.Find(order) && IsNumber(*rec.Find(order)))) continue;
                found.push_back(&rec);
            }
            // A count is answered before the sort and the limit, but after the order key's filter:
            // records without a number there are not counted.
            if (r.kind == CallKind::Count) {
                a.count = int64_t(found.size());
                return a;
            }
            if (!order.empty()) {
                // Ties go by object id, last first, as the embedded store's index reads them.
                std::sort(found.begin(), found.end(), [&](const Record* x, const Record* y) {
                    // Both lookups are sure to find a value, since records without a number under
                    // this key were dropped above. Scores a:5, b:9, c:5 come out as b, c, a.
                    const int c = Compare(*x->Find(order), *y->Find(order)).value_or(0);
                    return c != 0 ? c > 0 : x->ObjectId() > y->ObjectId();
                });
            }
            const int limit = r.query.LimitCount();
            // Without an order key the records come in ascending object id, the order of the map.
            for (const Record* rec : found) {
                if (limit > 0 && int(a.records.size()) >= limit) break;
                Record out = *rec;
                rules::StripSecrets(schema, rule, out);
                a.records.push_back(std::move(out));
            }
            return a;
        }
        case CallKind::Takeover: {
            const ClassRule& rule = *schema.RuleOf(r.className);
            if (rule.access != ClassAccess::Takeover)
                return Failed(Error::Code::BadRequest, Format("{0} is not a takeover class", r.className));
            // The guard is asked before any password is compared, so an id it refuses gets that
            // error even with the right password.
            if (auto e = s.guard.Check(schema, r.takeoverId, s.nowMs)) return refused(*e);
            for (const auto& [id, stored] : s.records) {
                const Record& rec = stored.record;
                const std::string* key = rec.GetAs<std::string>(schema.takeoverIdKey);
                if (rec.ClassName() != r.className || !key || *key != r.takeoverId) continue;
                const std::string* hash = rec.GetAs<std::string>(schema.takeoverPasswordKey);
                // A record without a stored hash counts as a wrong password. The first record with
                // this id decides the call; later ones are not looked at.
                if (hash && rules::CheckPassword(*hash, r.takeoverPassword)) {
                    s.guard.Succeeded(r.takeoverId);
                    a.takeover = TakeoverResult::Found;
                    Record out = rec;
                    rules::StripSecrets(schema, rule, out);
                    a.records.push_back(std::move(out));
                    // The previous owner's records in other classes pass to this client, while
                    // those of the takeover class keep their owner.
                    if (rules::HandsOverOnTakeover(stored.owner, Installation())) {
                        const std::string issuer = stored.owner;
                        for (auto& [otherId, other] : s.records)
                            if (other.owner == issuer && other.record.ClassName() != r.className)
                                other.owner = Installation();
                    }
                } else {
                    s.guard.Failed(schema, r.takeoverId, s.nowMs);
                    a.takeover = TakeoverResult::WrongPassword;
                    // After a wrong password the caller gets the class, id and dates of the
                    // record, but none of its values.
                    Record idOnly(rec.ClassName());
                    idOnly.SetStoreState(rec.ObjectId(), *rec.CreateDate(), *rec.UpdateDate());
                    a.records.push_back(std::move(idOnly));
                }
                return a;
            }
            a.takeover = TakeoverResult::NotFound;
            return a;
        }
        case CallKind::Num:
            break;
    }
    return Failed(Error::Code::BadRequest, "unknown call");
}

}  // namespace eng::net
