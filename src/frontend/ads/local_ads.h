#pragma once

#include "engine/ui/text.h"
#include "foundation/loading/singletons.h"
#include "frontend/ads/ad_networks.h"

// The game's own stand-ins for the two networks and the consent service. They send nothing anywhere.
namespace korvel::frontend {

/// What the stand-ins show.
class LocalAdScreens : public SceneObjectSingleton<LocalAdScreens> {
public:
    Object* banner = nullptr;
    Object* card = nullptr;
    /// Says which kind of ad the card stands for.
    Text* cardCaption = nullptr;
    Object* consentForm = nullptr;

    void CloseCard() { card->SetActive(false); }
    void AnswerConsent(bool isGiven);
};

/// Plugs the stand-ins into their `Service` sockets.
void ProvideLocalAdNetworks();

}  // namespace korvel::frontend
