// The scene's access point to the two parameter assets: the fish tuning and the game timings.
#pragma once

#include <memory>

#include "game/core/Singleton.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/GameSettingParameter.h"

namespace tarn {

class FishSettingParameter;

class DefineTable : public Singleton<DefineTable> {
  public:
    // The fish tuning asset; its reader lives with the fish code, which hands it in here.
    std::shared_ptr<const FishSettingParameter> m_FishParame;
    // The game timings, read at creation when none was handed in.
    std::shared_ptr<const GameSettingParameter> m_GameParame;

    const FishSettingParameter* FishParame() const { return m_FishParame.get(); }
    const GameSettingParameter* GameParame() const { return m_GameParame.get(); }

    void Awake() override;
};

}  // namespace tarn
