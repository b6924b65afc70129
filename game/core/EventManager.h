// The message bus: named, payload-free events. A trigger runs every handler registered for the
// event's type, in registration order; names are lower-cased and hashed, so matching ignores case.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

// The type of an event name: FNV-1a of its bytes (callers lower-case first).
int EventTypeHash(const std::string& name);
std::string ToLowerAscii(const std::string& text);

// One event placed in a scene.
class BaseEventData : public eng::Behaviour {
  public:
    virtual int Type() const = 0;
    virtual std::string TypeName() const = 0;
};

class SimpleEventData : public BaseEventData {
  public:
    std::string _EventType;
    void Start() override { _EventType = ToLowerAscii(_EventType); }
    int Type() const override { return EventTypeHash(_EventType); }
    std::string TypeName() const override { return _EventType; }
};

class EventTypeString {
  public:
    explicit EventTypeString(const std::string& name) : mEventType(ToLowerAscii(name)) {}
    int Type() const { return EventTypeHash(mEventType); }
    const std::string& TypeName() const { return mEventType; }

  private:
    std::string mEventType;
};

class GameEventType {
  public:
    static const EventTypeString& EventTest() {
        static const EventTypeString test("Test");
        return test;
    }
};

class TestEventData : public BaseEventData {
  public:
    int Type() const override { return GameEventType::EventTest().Type(); }
    std::string TypeName() const override { return GameEventType::EventTest().TypeName(); }
};

class EventManager : public Singleton<EventManager> {
  public:
    static constexpr int DefaultTableSize = 128;

    // A handler bound to a target object and a method; equal when both are the same.
    struct HandleEvent {
        eng::Ref<eng::Object> target;
        std::string method;
        std::function<bool(BaseEventData*)> call;
        bool operator==(const HandleEvent& other) const {
            return target.SameAs(other.target) && method == other.method;
        }
    };

    void Awake() override;
    bool AddHandler(int eventType, HandleEvent handler);
    bool RemoveHandler(int eventType, const HandleEvent& handler);
    bool TriggerEvent(BaseEventData* eventData);
    size_t HandlerCount(int eventType) const;

  private:
    std::unordered_map<int, std::vector<HandleEvent>> mEventTable;
};

struct EventRecieveInfo {
    std::string _EventType;
    std::string _MethodName;
    void ToLower() { _EventType = ToLowerAscii(_EventType); }
    int Type() const { return EventTypeHash(_EventType); }
    const std::string& MethodName() const { return _MethodName; }
};

// Forwards events to methods of its own object, called by name.
class EventReceiver : public eng::Behaviour {
  public:
    std::vector<EventRecieveInfo> _RecieveInfoArray;

    void Start() override;
    void OnDestroy() override;
    bool RecieveEvent(BaseEventData* eventData);
    bool IsRecieveEntry() const { return mIsRecieveEntry; }

  private:
    EventManager::HandleEvent MakeHandler();
    bool mIsRecieveEntry = false;
};

// Triggers its events in order; a sprite button calls Exec by name.
class EventExecuter : public eng::Behaviour {
  public:
    std::vector<eng::Ref<BaseEventData>> _ClickEventArray;
    bool hasArray = false;  // an unset array in a scene is absent, not empty
    void Exec();
    TARN_METHODS(EventExecuter, Exec);
};

}  // namespace tarn
