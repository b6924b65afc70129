/*
 * Plays the cancel sound, when a sound manager exists, and then closes the board.
 */
#include "game/rankings/TournamentRankingTotalWeightGUI.h"

#include "game/sound/SoundManager.h"

namespace tarn {

void TournamentRankingTotalWeightGUI::CloseTournamentRankingTotalWeight() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seCancel");
    CloseBoard();
}

}  // namespace tarn
