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
        Color AmbientColor = kBlack;
        Color FogColor = kBlack;
        float FogStart = 0.0f;  ///< Metres from the camera.
        float FogEnd = 0.0f;
        float LightIntensity = 0.0f;
        Color LightColor = kWhite;
        float ShadowStrength = 0.0f;
        float SpotLightIntensity = 0.0f;
        Vec3 LightRotation{0.0f};  ///< Pitch, yaw and roll (degrees).
        /// How dark the soft stand-in for a player's shadow is. Levels with real shadows turn it down.
        float PlayerFakeShadowPower = 1.0f;
    };

    /// One for each quality level.
    std::array<TemplateEntry, Quality::kLevelCount> entries;
};

/// {"entries": [...]}, where each entry need only give what differs from the one before it.
void ReadData(const Data& data, TimeOfDayTemplate& timeOfDay);

/// Lights the stadium for the morning, the afternoon or the night.
class TimeOfDaySystem : public SceneObjectSingleton<TimeOfDaySystem> {
public:
    explicit TimeOfDaySystem(Light& mainLight) : MainLight(mainLight) {}

    Light& MainLight;
    /// The floodlights.
    std::vector<Light*> SpotLight;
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
    int appliedLevel_ = Quality::Level();
};

}  // namespace korvel::presentation
