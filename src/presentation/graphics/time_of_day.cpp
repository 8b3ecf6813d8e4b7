#include "presentation/graphics/time_of_day.h"

#include "engine/render/material.h"

namespace korvel::presentation {
namespace {

constexpr PropertyName kPlayerShadowPower = "_ConstantPower";

void ReadEntry(const Data& data, TimeOfDayTemplate::TemplateEntry& entry) {
    data.Read("AmbientColor", entry.AmbientColor);
    data.Read("FogColor", entry.FogColor);
    data.Read("FogStart", entry.FogStart);
    data.Read("FogEnd", entry.FogEnd);
    data.Read("LightIntensity", entry.LightIntensity);
    data.Read("LightColor", entry.LightColor);
    data.Read("ShadowStrength", entry.ShadowStrength);
    data.Read("SpotLightIntensity", entry.SpotLightIntensity);
    data.Read("LightRotation", entry.LightRotation);
    data.Read("PlayerFakeShadowPower", entry.PlayerFakeShadowPower);
}

}  // namespace

void ReadData(const Data& data, TimeOfDayTemplate& timeOfDay) {
    TimeOfDayTemplate::TemplateEntry entry;
    auto slot = timeOfDay.entries.begin();
    for (const Data& changes : data["entries"].Items(timeOfDay.entries.size())) {
        ReadEntry(changes, entry);
        *slot++ = entry;
    }
}

Task<> TimeOfDaySystem::LoadTemplate(DayTimes dayTime) { ApplyTemplate(co_await templates.FindAsync(dayTime)); }

void TimeOfDaySystem::ApplyTemplate(std::shared_ptr<const TimeOfDayTemplate> targetTemplate) {
    currentTemplate_ = std::move(targetTemplate);
    RefreshTemplate();
}

void TimeOfDaySystem::RefreshTemplate() {
    appliedLevel_ = Quality::Level();
    if (!currentTemplate_) return;
    const TimeOfDayTemplate::TemplateEntry& entry = currentTemplate_->entries[appliedLevel_];

    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = entry.FogColor;
    settings.fogStart = entry.FogStart;
    settings.fogEnd = entry.FogEnd;
    settings.ambientColor = entry.AmbientColor;

    MainLight.intensity = entry.LightIntensity;
    MainLight.shadowStrength = entry.ShadowStrength;
    MainLight.color = entry.LightColor;
    MainLight.Owner().SetRotation(Euler(entry.LightRotation));
    for (Light* floodlight : SpotLight) floodlight->intensity = entry.SpotLightIntensity;
    ShaderGlobals().SetFloat(kPlayerShadowPower, entry.PlayerFakeShadowPower);
}

void TimeOfDaySystem::LateUpdate() {
    if (appliedLevel_ != Quality::Level()) RefreshTemplate();
}

}  // namespace korvel::presentation
