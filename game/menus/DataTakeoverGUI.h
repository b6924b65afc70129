// The data takeover screens. On the old device the player issues an id and a password (the whole
// save goes to the store under them) and later confirms: once the new device has received, the
// store's record is deleted and this device starts over; before that the player may cancel. On the
// new device the player types the id and password and the save is restored from the record. Every
// step waits for the backend's blocking count to reach 0 and acts in the per-frame update.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class DataTakeoverInput;

class DataTakeoverGUI : public Singleton<DataTakeoverGUI> {
  public:
    // --- panels ---
    eng::Ref<eng::GameObject> m_DataTakeoverBase, m_DataTakeoverSave, m_DataTakeoverSaveEnd, m_DataTakeover,
        m_DataTakeoverError, m_DataTakeoverEnd, m_DataTakeoverEndBase;
    eng::Ref<eng::SpriteText> mDisplayUserId, mDisplayId, mDisplayPassword;
    eng::Ref<DataTakeoverInput> mInputId, mInputPassword;
    eng::Ref<eng::GameObject> m_ConfirmationGUI, m_YesButton, m_NoButton, m_OkButton;
    eng::Ref<AutoTextSetter> m_ConfirmationText;
    eng::Ref<eng::Sprite> mFilter;
    eng::Ref<eng::GameObject> m_OptionGUI, m_MainMenuGUI;

    std::string id, password;
    bool m_SendWaitFlag = false, m_ReceiveWaitFlag = false, m_CheckDataTakeoverFlag = false;

    void OnEnable() override;
    void Update() override;

    void OpenDataTakeoverSave();
    void BackDataTakeoverBase();
    void OpenDataTakeover();
    void BackDataTakeover();
    void CloseDataTakeover();
    void OpenEditID();
    void OpenEditPassword();
    void OpenDataTakeoverHelpURL();
    void OpenDataTakeoverSaveEnd();
    void OpenConfirmation();
    void TouchYesButton();
    void TouchNoButton();
    void TouchOkButton();
    void ReturnMainMenu();
    void CheckID();
    void BackDataTakeoverError();
    void ReturnMainmenu2();
    // Draws the id and password and hands them to the save, which keeps ones already issued.
    void InitDataMigration();
    void OpenFilter();
    void UpdateFade(float alpha);

    TARN_METHODS(DataTakeoverGUI, OpenDataTakeoverSave, BackDataTakeoverBase, OpenDataTakeover,
                 BackDataTakeover, CloseDataTakeover, OpenEditID, OpenEditPassword, OpenDataTakeoverHelpURL,
                 OpenDataTakeoverSaveEnd, OpenConfirmation, TouchYesButton, TouchNoButton, TouchOkButton,
                 ReturnMainMenu, CheckID, BackDataTakeoverError, ReturnMainmenu2);

  private:
    void ShowStart();
    void ShowIssued();
    void ReadOwnAnswer();
    void ShowConfirmation(const char* text, bool question);
};

}  // namespace tarn
