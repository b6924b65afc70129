#include "game/shop/CoinShortage.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void CoinShortage::closeCoinShortageWindow() {
    GameManager::Instance()->NpcPauseFlag(true);
    if (StageFlow* flow = StageFlow::Instance()) flow->IsTimeTimer(true);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
