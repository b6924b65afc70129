// The first-launch setup's face or clothes list: twenty icons, every one free to wear while the
// setup runs. A touch equips the item, dresses the angler and saves; the equipped one is marked.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class FirstStartShopGUIManager;
class PlayerManager;

class FirstStartDressListGUI : public eng::Behaviour {
  public:
    enum class Kind { Face = 0, Clothes = 1 };
    static constexpr int ItemNum = 20;

    Kind mKind = Kind::Face;
    eng::Ref<FirstStartShopGUIManager> mManager;
    eng::Ref<PlayerManager> mPlayerManager;
    std::array<eng::Ref<eng::GameObject>, ItemNum> mEquipMark;
    // The list's content, whose local y is its scroll offset.
    eng::Ref<eng::Transform> mContent;

    void OnEnable() override;
    // A touch of item `index`; an index outside the list is one log line.
    void TouchItem(int index);
    void Refresh();
    bool IsOwned(int index) const;

  private:
    bool mOwnedAll = false;
};

// One icon of the list: its touch names the item.
class FirstStartDressItem : public eng::Behaviour {
  public:
    eng::Ref<FirstStartDressListGUI> mList;
    int mIndex = 0;
    void TouchUse();

    TARN_METHODS(FirstStartDressItem, TouchUse);
};

}  // namespace tarn
