/*
 * Exercises the path from a named event through the bus to the methods that receivers list by
 * name. The fixture creates the bus first; receivers and events are then built, and a Step starts
 * them, which is when names are lower-cased and receivers register. Listeners append to one shared
 * call log, so the tests can compare both which methods ran and in what order. Other cases cover
 * the handler count as receivers are disabled or destroyed, and handlers added while a trigger
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/debug/DebugManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::EventManager;
using tarn::EventReceiver;
using tarn::SimpleEventData;

std::vector<std::string> g_Calls;

class Listener : public eng::Behaviour {
  public:
    std::string label;
    void A() { g_Calls.push_back(label + ".A"); }
    void B() { g_Calls.push_back(label + ".B"); }
    TARN_METHODS(Listener, A, B);
};

class Bus : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is a global that outlives each test, so calls left by an earlier one must be
        // dropped here.
        g_Calls.clear();
        eng::GameObject::Create("EventManager")->AddComponent<EventManager>();
    }
    EventReceiver* Receiver(const std::string& label, std::vector<tarn::EventRecieveInfo> entries) {
        auto* go = eng::GameObject::Create(label);
        go->AddComponent<Listener>()->label = label;
        auto* r = go->AddComponent<EventReceiver>();
        // The entries must be in place before the next Step, because registration reads them when
        // the receiver starts.
        r->_RecieveInfoArray = std::move(entries);
        return r;
    }
    SimpleEventData* Event(const std::string& name) {
        auto* e = eng::GameObject::Create("event")->AddComponent<SimpleEventData>();
        e->_EventType = name;
        return e;
    }
};

TEST_F(Bus, NamesMatchWithoutCaseOnceStarted) {
    Receiver("r", {{"completepreparation", "A"}});
    SimpleEventData* event = Event("CompletePreparation");
    // Not started yet: the name keeps its capitals and reaches nobody.
    eng::LogCapture log;
    auto params = std::make_shared<tarn::DebugParams>();
    params->isDebugLogMode = true;
    tarn::DebugManager::Instance()->debugParams = params;
    EXPECT_FALSE(EventManager::Instance()->TriggerEvent(event));
    EXPECT_TRUE(log.Contains("no listener EventType.CompletePreparation"));
    tarn::DebugManager::Instance()->debugParams = nullptr;
    Step();
    EXPECT_TRUE(EventManager::Instance()->TriggerEvent(event));
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.A"}));
}

TEST_F(Bus, EveryRegistrationServesEveryMatchingEntry) {
    Receiver("first", {{"go", "A"}, {"go", "B"}});
    Receiver("second", {{"go", "A"}});
    SimpleEventData* event = Event("go");
    Step();
    EXPECT_TRUE(EventManager::Instance()->TriggerEvent(event));
    // "first" lists "go" twice and so registers twice, and each registration runs both of its
    // entries: 2 x 2 calls, then one from "second".
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"first.A", "first.B", "first.A", "first.B", "second.A"}));
}

TEST_F(Bus, InactiveReceiversStayRegisteredAndDestroyedOnesLeave) {
    EventReceiver* a = Receiver("a", {{"go", "A"}});
    EventReceiver* b = Receiver("b", {{"go", "A"}});
    SimpleEventData* event = Event("go");
    Step();
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(EventManager::Instance()->TriggerEvent(event));
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.A"}));
    const int type = event->Type();
    // The inactive receiver was skipped by the trigger but still holds its handler, so the count
    // is 2 although one method ran.
    EXPECT_EQ(EventManager::Instance()->HandlerCount(type), 2u);
    eng::Destroy(b->gameObject());
    Step();
    EXPECT_EQ(EventManager::Instance()->HandlerCount(type), 1u) << "only its own handler went";
    eng::Destroy(a->gameObject());
    Step();
    EXPECT_EQ(EventManager::Instance()->HandlerCount(type), 0u);
    EXPECT_FALSE(EventManager::Instance()->TriggerEvent(event));
    eng::LogCapture log;
    // With the last handler gone the type itself is unknown to the bus, so removal returns false
    // and logs the type number as an error.
    EXPECT_FALSE(EventManager::Instance()->RemoveHandler(type, {}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::to_string(type) + " is not exist."));
}

TEST_F(Bus, ReceiversStartedBeforeTheBusNeverRegister) {
    // SetUp has already made a bus; it has to be gone, after a full Step, before the early
    // receiver starts.
    eng::Destroy(EventManager::Instance()->gameObject());
    Step();
    EventReceiver* early = Receiver("early", {{"Go", "A"}});
    Step();
    EXPECT_FALSE(early->IsRecieveEntry());
    EXPECT_EQ(early->_RecieveInfoArray[0]._EventType, "Go") << "skipped entries are not even lower-cased";
    eng::GameObject::Create("bus")->AddComponent<EventManager>();
    SimpleEventData* event = Event("go");
    Step();
    // The new bus does not pick up the receiver that started without one, so a matching name still
    // reaches nobody.
    EXPECT_FALSE(EventManager::Instance()->TriggerEvent(event));
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(Bus, HandlersAddedDuringATriggerRunFromTheNext) {
    SimpleEventData* event = Event("go");
    Step();
    int added = 0;
    EventManager* bus = EventManager::Instance();
    const int type = event->Type();
    // Every run of this handler adds one more "late" handler. The first trigger runs only "first"
    // and returns its true. The second runs "first", which adds another, then the one "late"
    // handler from before, so added is 1 rather than 2 and the result is false.
    bus->AddHandler(type, {eng::Ref<eng::Object>(event), "first", [&](tarn::BaseEventData*) {
                               bus->AddHandler(
                                   type, {eng::Ref<eng::Object>(event), "late", [&](tarn::BaseEventData*) {
                                              ++added;
                                              return false;
                                          }});
                               return true;
                           }});
    EXPECT_TRUE(bus->TriggerEvent(event)) << "the result is the last handler's";
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(bus->TriggerEvent(event));
    EXPECT_EQ(added, 1);
}

TEST_F(Bus, ExecuterTriggersItsEventsInOrder) {
    Receiver("r", {{"one", "A"}, {"two", "B"}});
    auto* exec = eng::GameObject::Create("button")->AddComponent<tarn::EventExecuter>();
    exec->Exec();  // no list: nothing
    exec->hasArray = true;
    // Listed in the opposite order to the receiver's entries, so getting B before A shows that the
    // executer's list sets the order.
    exec->_ClickEventArray = {Event("two"), Event("one")};
    Step();
    exec->gameObject()->SendMessage("Exec");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.B", "r.A"}));
}

}  // namespace
