// Builders of the first-launch setup inside the title scene and of the back-key windows that every
// scene carries.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class TitleGameGUI;

// The setup screen, its boat and angler, the walk-through and the name window, hidden until the
// title's first-launch touch; `prompt` is the title's tutorial prompt it hands over to.
void BuildFirstStartSetup(eng::Transform* root, eng::GameObject* prompt, TitleGameGUI* title);
// The back-key windows over everything else of the scene.
void BuildBackKeyWindow();

}  // namespace tarn
