/*
 * Holds the host services of the current run and passes host messages to game objects. Services
 * sit in per-run state and are filled with defaults on first use, while the message queue is
 * process-wide and guarded by a mutex. Creating the run's state hooks delivery into the engine's
 * Input phase, so a posted message waits in the queue until that phase takes it.
 */
#include "engine/host/Host.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

template <typename I>
struct Slot {
    std::unique_ptr<I> service;
};

// Messages may come from any thread, also between runs: they wait here for the next frame.
struct Mailbox {
    // A default id means that no thread has called Bind yet. It is atomic because PostMessage
    // reads it without taking the queue's lock.
    std::atomic<std::thread::id> mainThread{};  // the thread that runs the engine
    std::mutex queueMutex;
    std::vector<HostMessage> queue;
};

Mailbox& M() {
    static Mailbox m;
    return m;
}

// The services of one run: each engine starts from the defaults.
struct State {
    Slot<IVibrator> vibrator;
    Slot<IBrowser> browser;
    Slot<IQuitService> quitter;
    Slot<IShareSheet> shareSheet;
    Slot<IAnalytics> analytics;
    Slot<IHostChannel> channel;
    Slot<IDeviceInfo> device;
    // True only for a state built with an engine; a default-built one adds no hook and leaves the
    // queue alone when it is destroyed.
    bool ofRun = false;

    State() = default;
    explicit State(Engine& engine) : ofRun(true) {
        engine.AddHook(Engine::Phase::Input, [] { Host::DeliverMessages(); });
    }
    ~State() {
        if (!ofRun) return;
        Mailbox& m = M();
        std::lock_guard<std::mutex> lock(m.queueMutex);
        m.queue.clear();  // answers meant for the engine that goes
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

State& S() {
    return Engine::CurrentRunState<State>();
}

template <typename Desktop, typename Recording, typename I>
void Fill(Slot<I>& slot, bool headless) {
    // A service already in place is kept, which lets Bind run before every access without undoing
    // a setter.
    if (slot.service) return;
    if (headless)
        slot.service = std::make_unique<Recording>();
    else
        slot.service = std::make_unique<Desktop>();
}

template <typename I>
void Install(Slot<I>& slot, std::unique_ptr<I> service) {
    slot.service = std::move(service);
}

}  // namespace

// Claims the calling thread as the engine's, creates the run's state if needed (and with it the
// delivery hook), and fills the empty slots. Repeated calls change nothing else, but a call from
// another thread would move the claim.
void Host::Bind() {
    M().mainThread = std::this_thread::get_id();
    State& s = S();
    Engine* engine = Engine::Current();
    const bool headless = engine && engine->Config().headless;
    Fill<DesktopVibrator, RecordingVibrator>(s.vibrator, headless);
    Fill<DesktopBrowser, RecordingBrowser>(s.browser, headless);
    Fill<DesktopQuitService, RecordingQuitService>(s.quitter, headless);
    Fill<DesktopShareSheet, RecordingShareSheet>(s.shareSheet, headless);
    Fill<DesktopAnalytics, RecordingAnalytics>(s.analytics, headless);
    Fill<DesktopHostChannel, RecordingHostChannel>(s.channel, headless);
    Fill<DesktopDeviceInfo, RecordingDeviceInfo>(s.device, false);  // the real locale, headless too
}

// The getter's reference lasts until the service is replaced, since the setter destroys the old
// one. The setter's second Bind refills the slot if it was given null, so passing null brings back
// the default and the getter never dereferences an empty slot.
#define TARN_HOST_SERVICE(Getter, Setter, Interface, member) \
    Interface& Host::Getter() {                              \
        Bind();                                              \
        return *S().member.service;                          \
    }                                                        \
    void Host::Setter(std::unique_ptr<Interface> service) {  \
        Bind();                                              \
        Install(S().member, std::move(service));             \
        Bind();                                              \
    }

TARN_HOST_SERVICE(Vibrator, SetVibrator, IVibrator, vibrator)
TARN_HOST_SERVICE(Browser, SetBrowser, IBrowser, browser)
TARN_HOST_SERVICE(Quitter, SetQuitter, IQuitService, quitter)
TARN_HOST_SERVICE(ShareSheet, SetShareSheet, IShareSheet, shareSheet)
TARN_HOST_SERVICE(Analytics, SetAnalytics, IAnalytics, analytics)
TARN_HOST_SERVICE(Channel, SetChannel, IHostChannel, channel)
TARN_HOST_SERVICE(Device, SetDevice, IDeviceInfo, device)
#undef TARN_HOST_SERVICE

Host::Recorders Host::InstallRecorders() {
    Recorders r{};
    // The recorder's type is deduced from the pointer field, and the raw pointer is taken before
    // ownership moves to the slot.
    auto install = [](auto& ptr, auto setter) {
        auto service = std::make_unique<std::remove_pointer_t<std::remove_reference_t<decltype(ptr)>>>();
        ptr = service.get();
        setter(std::move(service));
    };
    install(r.vibrator, &Host::SetVibrator);
    install(r.browser, &Host::SetBrowser);
    install(r.quitter, &Host::SetQuitter);
    install(r.shareSheet, &Host::SetShareSheet);
    install(r.analytics, &Host::SetAnalytics);
    install(r.channel, &Host::SetChannel);
    install(r.device, &Host::SetDevice);
    return r;
}

bool Host::PostMessage(const HostMessage& m) {
    auto badName = [](const std::string& n) { return n.empty() || n.size() > kMaxNameBytes; };
    // Limits count bytes, not characters, and a length equal to the limit passes. The log gives
    // shortened names and only the size of the text.
    if (badName(m.target) || badName(m.method) || m.arg.size() > kMaxArgBytes) {
        Log::Error(Format("host message refused: target \"{0}\", method \"{1}\", {2} bytes of text",
                          m.target.substr(0, kMaxNameBytes), m.method.substr(0, kMaxNameBytes),
                          m.arg.size()));
        return false;
    }
    Mailbox& box = M();
    // On the engine's thread this also joins the frame, so a first message is not left waiting.
    const std::thread::id main = box.mainThread.load();
    // Other threads skip Bind once one is claimed, as it would make them the engine's thread; they
    // only queue.
    if (main == std::thread::id() || main == std::this_thread::get_id()) Bind();
    std::lock_guard<std::mutex> lock(box.queueMutex);
    box.queue.push_back(m);
    return true;
}

void Host::DeliverMessages() {
    std::vector<HostMessage> due;
    {
        Mailbox& box = M();
        std::lock_guard<std::mutex> lock(box.queueMutex);
        // Taking the whole queue and releasing the lock before the calls lets a handler post again
        // without deadlock; its message waits for the next delivery.
        due.swap(box.queue);
    }
    for (const HostMessage& m : due) {
        // The target is looked up at delivery, not when posted, so an earlier message in the batch
        // can affect whether it is found.
        GameObject* target = GameObject::Find(m.target);
        if (!target) {
            Log::Warning(Format("host message {0} for \"{1}\": no such active object", m.method, m.target));
            continue;
        }
        // A method that no component knows is ignored: the host may send more than this game uses.
        target->SendMessage(m.method, m.arg, false);
    }
}

}  // namespace eng
