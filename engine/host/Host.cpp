#include "engine/host/Host.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

template <typename I>
struct Slot {
    std::unique_ptr<I> service;
    bool chosen = false;  // installed by the program, not a default
};

struct State {
    Slot<IVibrator> vibrator;
    Slot<IBrowser> browser;
    Slot<IQuitService> quitter;
    Slot<IShareSheet> shareSheet;
    Slot<IAnalytics> analytics;
    Slot<IHostChannel> channel;
    Slot<IDeviceInfo> device;
    EngineBinding binding;
    bool everBound = false;
    std::atomic<std::thread::id> mainThread{};  // the thread that runs the engine
    std::mutex queueMutex;
    std::vector<HostMessage> queue;
};

State& S() {
    static State s;
    return s;
}

template <typename Desktop, typename Recording, typename I>
void Fill(Slot<I>& slot, bool headless) {
    if (slot.service) return;
    if (headless)
        slot.service = std::make_unique<Recording>();
    else
        slot.service = std::make_unique<Desktop>();
    slot.chosen = false;
}

template <typename I>
void Forget(Slot<I>& slot, bool keepChosen) {
    if (keepChosen && slot.chosen) return;
    slot.service.reset();
    slot.chosen = false;
}

template <typename I>
void Install(Slot<I>& slot, std::unique_ptr<I> service) {
    slot.chosen = service != nullptr;
    slot.service = std::move(service);
}

}  // namespace

void Host::Bind() {
    State& s = S();
    s.mainThread = std::this_thread::get_id();
    Engine* engine = Engine::Current();
    if (s.binding.Attach()) {
        // Services installed before the first engine are the program's choice; later engines start clean.
        const bool keepChosen = !s.everBound;
        s.everBound = true;
        Forget(s.vibrator, keepChosen);
        Forget(s.browser, keepChosen);
        Forget(s.quitter, keepChosen);
        Forget(s.shareSheet, keepChosen);
        Forget(s.analytics, keepChosen);
        Forget(s.channel, keepChosen);
        Forget(s.device, keepChosen);
        if (!keepChosen) {
            std::lock_guard<std::mutex> lock(s.queueMutex);
            s.queue.clear();  // answers meant for the engine that is gone
        }
        engine->AddHook(Engine::Phase::Input, [] { DeliverMessages(); });
    }
    const bool headless = engine && engine->Config().headless;
    Fill<DesktopVibrator, RecordingVibrator>(s.vibrator, headless);
    Fill<DesktopBrowser, RecordingBrowser>(s.browser, headless);
    Fill<DesktopQuitService, RecordingQuitService>(s.quitter, headless);
    Fill<DesktopShareSheet, RecordingShareSheet>(s.shareSheet, headless);
    Fill<DesktopAnalytics, RecordingAnalytics>(s.analytics, headless);
    Fill<DesktopHostChannel, RecordingHostChannel>(s.channel, headless);
    Fill<DesktopDeviceInfo, RecordingDeviceInfo>(s.device, false);  // the real locale, headless too
}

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
    if (badName(m.target) || badName(m.method) || m.arg.size() > kMaxArgBytes) {
        Log::Error(Format("host message refused: target \"{0}\", method \"{1}\", {2} bytes of text",
                          m.target.substr(0, kMaxNameBytes), m.method.substr(0, kMaxNameBytes),
                          m.arg.size()));
        return false;
    }
    State& s = S();
    // On the engine's thread this also joins the frame, so a first message is not left waiting.
    const std::thread::id main = s.mainThread.load();
    if (main == std::thread::id() || main == std::this_thread::get_id()) Bind();
    std::lock_guard<std::mutex> lock(s.queueMutex);
    s.queue.push_back(m);
    return true;
}

void Host::DeliverMessages() {
    std::vector<HostMessage> due;
    {
        State& s = S();
        std::lock_guard<std::mutex> lock(s.queueMutex);
        due.swap(s.queue);
    }
    for (const HostMessage& m : due) {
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
