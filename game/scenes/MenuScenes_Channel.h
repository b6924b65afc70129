// Builders of the channel layer's pieces: the channel's menu scene with its sign-in panel, the main
// menu's button to it, the host's receiver with the native advert panel that lives for the run, the
// channel's check on button presses, and the desktop's own host.
#pragma once

#include <memory>

namespace eng {
class IHostChannel;
class Scene;
class Transform;
}  // namespace eng

namespace tarn {

void BuildChannelScene(eng::Scene& scene);
// The main menu's button to the channel menu, on the menu panel `menu`.
void BuildChannelMenuButton(eng::Transform* menu);
// The receiver of the host's answers and the native advert panel; made once for the run.
void BuildChannelReceiver();
// Every completed sprite-button press passes the window blockers and then the channel's check.
void InstallChannelTakeover();
// The desktop's host, answering as "Data/DesktopHost" says.
std::unique_ptr<eng::IHostChannel> MakeDesktopHost();

}  // namespace tarn
