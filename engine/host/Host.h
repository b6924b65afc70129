// The device services, each behind an interface, all reached through here. Until one is installed,
// a windowed engine uses the desktop versions and a headless one the recording versions (so a bot
// run never opens a browser). Each new engine starts again from those defaults, so one test's fakes
// never reach the next; install yours after the engine is created.
//
// Messages from the host (HostChannel answers) may arrive on any thread; they are delivered at the
// start of the next frame to the active object of that name, by method name. A platform whose host
// posts from its own thread touches any service once at start-up, so the delivery joins the frame.
#pragma once

#include <memory>

#include "engine/host/Analytics.h"
#include "engine/host/Browser.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/HostChannel.h"
#include "engine/host/QuitService.h"
#include "engine/host/ShareSheet.h"
#include "engine/host/Vibrator.h"

namespace eng {

class Host {
  public:
    static IVibrator& Vibrator();
    static void SetVibrator(std::unique_ptr<IVibrator> service);
    static IBrowser& Browser();
    static void SetBrowser(std::unique_ptr<IBrowser> service);
    static IQuitService& Quitter();
    static void SetQuitter(std::unique_ptr<IQuitService> service);
    static IShareSheet& ShareSheet();
    static void SetShareSheet(std::unique_ptr<IShareSheet> service);
    static IAnalytics& Analytics();
    static void SetAnalytics(std::unique_ptr<IAnalytics> service);
    static IHostChannel& Channel();
    static void SetChannel(std::unique_ptr<IHostChannel> service);
    static IDeviceInfo& Device();
    static void SetDevice(std::unique_ptr<IDeviceInfo> service);

    // Installs a recording version of every service and hands them back, for tests.
    struct Recorders {
        RecordingVibrator* vibrator;
        RecordingBrowser* browser;
        RecordingQuitService* quitter;
        RecordingShareSheet* shareSheet;
        RecordingAnalytics* analytics;
        RecordingHostChannel* channel;
        RecordingDeviceInfo* device;
    };
    static Recorders InstallRecorders();

    // Queues a message from the host. A message with an empty or over-long name, or a text over
    // kMaxArgBytes, is refused with a log line.
    static bool PostMessage(const HostMessage& message);
    static constexpr size_t kMaxNameBytes = 256;
    static constexpr size_t kMaxArgBytes = 1 << 20;
    // Delivers the queued messages now (the frame does this at its start).
    static void DeliverMessages();

  private:
    static void Bind();
};

}  // namespace eng
