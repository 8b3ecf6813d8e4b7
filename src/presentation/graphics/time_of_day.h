#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "foundation/data/match_create_request.h"
#include "foundation/loading/collections.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// The light of one time of day: an asset under `Lighting/`.
struct TimeOfDayTemplate {
    struct TemplateEntry {
        Color ambientColor = kBlack;
        Color fogColor = kBlack;
        float fogStart = 0.0f;  ///< Metres from the camera.
        float fogEnd = 0.0f;
        float lightIntensity = 0.0f;
        Color lightColor = kWhite;
        float shadowStrength = 0.0f;
        float spotLightIntensity = 0.0f;
        Vec3 lightRotation{0.0f};  ///< Pitch, yaw and roll (degrees).
        /// How dark the soft stand-in for a player's shadow is. Levels with real shadows turn it down.
        float playerFakeShadowPower = 1.0f;
    };

    /// One for each quality level.
    std::array<TemplateEntry, quality::kLevelCount> entries;
};

/// {"entries": [...]}, where each entry need only give what differs from the one before it.
void ReadData(const Data& data, TimeOfDayTemplate& timeOfDay);

/// Lights the stadium for the morning, the afternoon or the night.
class TimeOfDaySystem : public SceneObjectSingleton<TimeOfDaySystem> {
public:
    explicit TimeOfDaySystem(Light& mainLight) : mainLight(mainLight) {}

    Light& mainLight;
    /// The floodlights.
    std::vector<Light*> spotLight;
    SerializableAssetCollection<DayTimes, TimeOfDayTemplate> templates;

    Task<> LoadTemplate(DayTimes dayTime);
    /// Applies its entry for the current quality level.
    void ApplyTemplate(std::shared_ptr<const TimeOfDayTemplate> targetTemplate);
    /// Applies the current template again, if there is one.
    void RefreshTemplate();
    void Clear() { templates.Release(); }

    /// Follows a change of the quality level.
    void LateUpdate() override;
    void OnDestroy() override { Clear(); }

private:
    std::shared_ptr<const TimeOfDayTemplate> currentTemplate_;
    int appliedLevel_ = quality::Level();
};

}  // namespace korvel::presentation
