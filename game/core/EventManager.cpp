/*
 * Keeps a table from hashed event name to a list of handlers and runs that list when an event is
 * triggered. EventReceiver registers one handler per configured entry in Start and takes them out
 * in OnDestroy, while EventExecuter feeds its events to TriggerEvent. Names must be lower-cased
 * before hashing on both sides, or the keys differ.
 */
#include "game/core/EventManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "game/core/types/DebugLogHook.h"

namespace tarn {

int EventTypeHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The same 32 bits as a signed key, so keys can be negative: 2166136261 would become
    // -2128831035.
    return int32_t(h);
}

std::string ToLowerAscii(const std::string& text) {
    std::string out = text;
    // Without the unsigned cast, bytes above 127 could reach tolower as negative values, which is
    // undefined.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void EventManager::Awake() {
    if (!KeepPersistentInstance()) return;
    mEventTable.reserve(DefaultTableSize);
}

bool EventManager::AddHandler(int eventType, HandleEvent handler) {
    mEventTable[eventType].push_back(std::move(handler));
    return true;
}

// True means the type had a list, even if no handler in it was equal. One call removes at most one
// handler, the newest equal one.
bool EventManager::RemoveHandler(int eventType, const HandleEvent& handler) {
    auto it = mEventTable.find(eventType);
    if (it == mEventTable.end()) {
        eng::Log::Error(std::to_string(eventType) + " is not exist.");
        return false;
    }
    auto& list = it->second;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == handler) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    if (list.empty()) mEventTable.erase(it);
    return true;
}

bool EventManager::TriggerEvent(BaseEventData* eventData) {
    if (!eventData) return false;
    auto it = mEventTable.find(eventData->Type());
    if (it == mEventTable.end()) {
        DebugLogHook::Write("no listener EventType." + eventData->TypeName());
        return false;
    }
    // Handlers added or removed by a handler count from the next trigger.
    const std::vector<HandleEvent> snapshot = it->second;
    bool result = false;
    // Every handler runs whatever the earlier ones returned; the caller gets the last answer.
    for (const auto& handler : snapshot) result = handler.call(eventData);
    return result;
}

size_t EventManager::HandlerCount(int eventType) const {
    auto it = mEventTable.find(eventType);
    return it == mEventTable.end() ? 0 : it->second.size();
}

// Equality compares target and method only, so OnDestroy can build a fresh handler that matches
// the one Start registered.
EventManager::HandleEvent EventReceiver::MakeHandler() {
    eng::Ref<EventReceiver> self = this;
    return {eng::Ref<eng::Object>(this), "RecieveEvent", [self](BaseEventData* data) {
                EventReceiver* r = self.Get();
                return r ? r->RecieveEvent(data) : true;
            }};
}

void EventReceiver::Start() {
    // The receiver never creates the bus: without one its entries are skipped for good.
    for (auto& info : _RecieveInfoArray) {
        if (!EventManager::IsAlive()) continue;
        // Must precede Type(): the hash is case-sensitive, and OnDestroy hashes this stored text
        // again.
        info.ToLower();
        EventManager::Instance()->AddHandler(info.Type(), MakeHandler());
        mIsRecieveEntry = true;
    }
}

void EventReceiver::OnDestroy() {
    for (const auto& info : _RecieveInfoArray) {
        if (!EventManager::IsAlive() || !mIsRecieveEntry) continue;
        EventManager::Instance()->RemoveHandler(info.Type(), MakeHandler());
    }
}

bool EventReceiver::RecieveEvent(BaseEventData* eventData) {
    for (const auto& info : _RecieveInfoArray) {
        // An inactive object stays registered but forwards nothing.
        if (eventData->Type() == info.Type() && gameObject()->activeInHierarchy() && mIsRecieveEntry)
            gameObject()->SendMessage(info.MethodName());
    }
    return true;
}

void EventExecuter::Exec() {
    if (!hasArray) return;
    for (const auto& ref : _ClickEventArray) EventManager::Instance()->TriggerEvent(ref.Get());
}

}  // namespace tarn
