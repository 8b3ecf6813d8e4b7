#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace korvel {
struct PlayerEntry;
}

namespace korvel::presentation {

class PlayerWeight;

/// Black for a kit whose two colours average out light, otherwise white; but never the colour of the shirt itself.
Color ShirtTextColor(Color first, Color second);

/// Dresses a body as one player. Whatever piece the body lacks is left out.
class PlayerGraphic : public Component {
public:
    PlayerWeight* playerWeight = nullptr;
    /// One for each style after `None`, each on an object of its own.
    std::vector<MeshRenderer*> hairRenderers;
    std::vector<MeshRenderer*> facialHairRenderers;
    MeshRenderer* mainRenderer = nullptr;
    Object* refereeFlag = nullptr;

    /// The body wears its own copy of `kitMaterial`. Number 0 leaves the shirt without lettering.
    void SetPlayer(int playerNumber, const Material& kitMaterial, const PlayerEntry& player);
    void SetGKGloves(bool value);
    void SetRefereeFlag(bool value);
    /// How much the shirt flutters: 1 is at rest, and each m/s of speed adds 1.
    void SetClothPower(float power);
};

}  // namespace korvel::presentation
