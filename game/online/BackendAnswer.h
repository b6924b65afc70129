// Store calls of the backend manager whose answers reach it only while it still stands: a scene
// change or the end of a run may have destroyed the one that asked before the store answers.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/net/Backend.h"
#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "game/online/NCMBEventManager.h"

namespace tarn::backend_answer {

template <class Step>
eng::net::Handler Live(NCMBEventManager* manager, Step step) {
    eng::Ref<NCMBEventManager> self = manager;
    return [self, step = std::move(step)](const eng::net::Answer& a) {
        if (NCMBEventManager* m = self.Get()) step(m, a);
    };
}
template <class Step>
void FindFor(NCMBEventManager* manager, const eng::net::Query& query, Step step) {
    eng::net::Net::Current().Find(query, Live(manager, std::move(step)));
}
template <class Step>
void CountFor(NCMBEventManager* manager, const eng::net::Query& query, Step step) {
    eng::net::Net::Current().Count(query, Live(manager, std::move(step)));
}
template <class Step>
void SaveFor(NCMBEventManager* manager, const eng::net::Record& record, Step step) {
    eng::net::Net::Current().Save(record, Live(manager, std::move(step)));
}
// The one record of the class with that object id.
inline eng::net::Query ById(const std::string& className, const std::string& objectId) {
    return eng::net::Query(className).WhereEqualTo("objectId", objectId).Limit(1);
}

}  // namespace tarn::backend_answer
