#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "foundation/loading/singletons.h"
#include "frontend/ads/ad_networks.h"

// The game's own stand-ins for the two networks and the consent service. They send nothing anywhere.
namespace korvel::frontend {

/// What the stand-ins show.
class LocalAdScreens : public SceneObjectSingleton<LocalAdScreens> {
public:
    /// What its builder made for it.
    struct Parts {
        Object& banner;
        Object& card;
        /// Says which kind of ad the card stands for.
        Text& cardCaption;
        Object& consentForm;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    const Parts& Screens() const { return *parts_; }

    void CloseCard() { parts_->card.SetActive(false); }
    void AnswerConsent(bool isGiven);

private:
    std::optional<Parts> parts_;
};

/// Plugs the stand-ins into their `Service` sockets.
void ProvideLocalAdNetworks();

}  // namespace korvel::frontend
