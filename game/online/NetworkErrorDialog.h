// The one dialog for every backend problem the player must see. The window type (0..24) picks the
// message text, OK or Yes and No, and what each answer does. Opened only through
// NCMBEventManager::OpenErrorWindow; the persistent backend manager holds it, so it serves every scene.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class AutoTextSetter;

class NetworkErrorDialog : public eng::Behaviour {
  public:
    static constexpr const char* StorePageAsset = "Data/StorePage";
    // "moji_window_newfield" in the game language.
    static constexpr const char* TitleSpriteJp = "moji_window_newfield_jp";
    static constexpr const char* TitleSpriteEn = "moji_window_newfield_en";

    // The window table: text file under "Text/<lang>/", and whether it has Yes and No.
    struct WindowInfo {
        const char* text;  // null: the type keeps the window shown before (21, 22, unknown)
        bool yesNo;
    };
    static WindowInfo InfoOf(int windowType);

    // Scene objects (set by the builder).
    eng::Ref<eng::Sprite> m_SpriteTitle;
    eng::Ref<AutoTextSetter> m_AutoTextSetter;
    eng::Ref<eng::GameObject> okButton, yesButton, noButton;
    eng::Ref<eng::GameObject> mFilter;
    eng::Ref<eng::GameObject> mWindow00, mWindow01;
    // The game's page in the application store (designer data, "Data/StorePage").
    std::string storePageUrl;

    // The dialog's object tree under `parent`, hidden: window frames, filter, message and the three
    // buttons. The scene builders give it its look.
    static NetworkErrorDialog* Create(eng::Transform* parent);

    void Awake() override;

    void openDialog(int windowType, eng::GameObject* callObject = nullptr);
    void closeDialog();
    void closeYes();
    void closeNo();
    void OpenFilter();
    void closeFilter();
    void setIsFishLogFlag(bool flag) { mIsFishLogFlag = flag; }

    int WindowType() const { return m_windowType; }
    // The text file of the window now showing ("connect/server_error"), empty before the first.
    const std::string& TextName() const { return mTextName; }

    TARN_METHODS(NetworkErrorDialog, closeDialog, closeYes, closeNo);

  private:
    void OpenStorePage();
    void HideLogPanel();

    int m_windowType = 0;
    eng::Ref<eng::GameObject> m_callObject;
    bool mIsFishLogFlag = false;
    std::string mTextName;
};

}  // namespace tarn
