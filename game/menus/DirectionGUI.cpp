/*
 * Times a mode title and hands over to that mode's entry screen. startDirection shows the title
 * and resets the clock, Update counts and requests the end through GameGUIManager, and
 * endDirection makes the switch. A current type of None means that nothing is playing.
 */
#include "game/menus/DirectionGUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

void DirectionGUI::Update() {
    if (m_NowDirectionNo == DirectionType::None) return;
    // Unscaled time keeps the title running even when the game's time scale is 0.
    mPlayedTime += eng::Time::unscaledDeltaTime();
    // The clip's end event: asked again each frame while the tournament's title waits for its data.
    if (!isDirectionAnime()) GameGUIManager::Instance()->endDirection();
}

void DirectionGUI::startDirection(DirectionType type) {
    // None (-1) and Num (3) are not titles and would index outside the three-element arrays below.
    if (type == DirectionType::None || type == DirectionType::Num) return;
    gameObject()->SetActive(true);
    for (auto& title : mTitleObject)
        if (title) title->SetActive(false);
    if (eng::GameObject* title = mTitleObject[size_t(type)].Get()) title->SetActive(true);
    m_NowDirectionNo = type;
    mPlayedTime = 0.0f;
    if (m_ModeSprite)
        m_ModeSprite->SetSprite(std::string(NameSpriteName[int(type)]) +
                                (LanguageManager::Instance().IsJapanese() ? "_jp" : "_en"));
}

void DirectionGUI::endDirection() {
    if (m_NowDirectionNo == DirectionType::None) return;
    // Returning with the type unchanged keeps the title up, so Update asks again next frame.
    if (m_NowDirectionNo == DirectionType::Tournament &&
        NCMBEventManager::Instance()->GetSyncConnectingCount() != 0)
        return;
    gameObject()->SetActive(false);
    if (eng::GameObject* title = mTitleObject[size_t(m_NowDirectionNo)].Get()) title->SetActive(false);
    if (GameGUIManager::IsCreateAlive())
        if (eng::GameObject* entry =
                GameGUIManager::Instance()->DescriptionInObject()[size_t(m_NowDirectionNo)].Get())
            entry->SetActive(true);
    // Cleared last, because the lookups above use it as their index.
    m_NowDirectionNo = DirectionType::None;
}

bool DirectionGUI::isDirectionAnime() const {
    return m_NowDirectionNo != DirectionType::None && mPlayedTime < DirectionTime;
}

}  // namespace tarn
