/*
 * Decides the icon's visibility once, at start; without a receiver it is hidden.
 */
#include "game/ads/AdShowIcon.h"

#include "game/ads/channel/ClientIdeMessage.h"

namespace tarn {

void AdShowIcon::Start() {
    const ClientIdeMessage* receiver = ClientIdeMessage::Instance();
    ChengeShow(receiver && receiver->showAdIcon);
}

}  // namespace tarn
