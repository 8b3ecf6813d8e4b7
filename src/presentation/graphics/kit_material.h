#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/render/material.h"
#include "foundation/loading/singletons.h"

namespace korvel {
struct LogoEntry;
}

namespace korvel::presentation {

/// Makes materials that show a kit. Its mask is a picture that says where the second colour goes.
class KitMaterial {
public:
    static constexpr PropertyName kMaskTexture = "_MaskTexture";
    static constexpr PropertyName kKitFirstColor = "_FirstColor";
    static constexpr PropertyName kKitSecondColor = "_SecondColor";

    /// A new material on each call. `maskTexture` is an asset path.
    std::shared_ptr<Material> GetMaterial(std::string_view maskTexture, Color color1, Color color2) const;

    friend void ReadData(const Data& data, KitMaterial& settings);

private:
    Material material_;
};

/// Kits for the bodies on the pitch.
struct InGameKitMaterial : KitMaterial, SerializedSingletonScriptable<InGameKitMaterial> {
    std::string refereeMaterial;  ///< An asset path.

    Task<std::shared_ptr<Material>> GetRefereeMaterial() const;
};

/// Kits for a square `Image` in the menus, from a kit's `PreviewTexture`.
struct UILargeKitMaterial : KitMaterial, SerializedSingletonScriptable<UILargeKitMaterial> {};

/// Materials for an `Image` that stands for a team. Each call makes a new one.
struct TeamLogoMaterial : SerializedSingletonScriptable<TeamLogoMaterial> {
    static constexpr PropertyName kMainTexture = "_MainTex";

    std::string scoreboardMaterial;  ///< An asset path.
    Material mainMaterial;

    /// The logo in its own colours and proportions, as large as fits the image.
    std::shared_ptr<Material> GetColoredMaterial(const LogoEntry& logo) const;
    std::shared_ptr<Material> GetColoredMaterial(std::string_view texture) const;
    /// A strip in a kit's two colours.
    Task<std::shared_ptr<Material>> GetScoreboardMaterial(Color color1, Color color2) const;
};

void ReadData(const Data& data, InGameKitMaterial& settings);
void ReadData(const Data& data, TeamLogoMaterial& settings);

}  // namespace korvel::presentation
