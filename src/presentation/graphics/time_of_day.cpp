/*
 * Lights the scene from a template that holds one entry per quality level. LoadTemplate finds the
 * template for a time of day and passes it to ApplyTemplate, which keeps it as the current one;
 * RefreshTemplate then writes the entry for the present level to the render settings, the lights
 * and a shader global. LateUpdate compares the level last applied with the present one, so a
 * quality change made elsewhere reaches the lighting without a call to this system.
 */
#include "presentation/graphics/time_of_day.h"

#include "engine/render/material.h"

namespace korvel::presentation {
namespace {

constexpr PropertyName kPlayerShadowPower = "_ConstantPower";

void ReadEntry(const Data& data, TimeOfDayTemplate::TemplateEntry& entry) {
    data.Read("AmbientColor", entry.ambientColor);
    data.Read("FogColor", entry.fogColor);
    data.Read("FogStart", entry.fogStart);
    data.Read("FogEnd", entry.fogEnd);
    data.Read("LightIntensity", entry.lightIntensity);
    data.Read("LightColor", entry.lightColor);
    data.Read("ShadowStrength", entry.shadowStrength);
    data.Read("SpotLightIntensity", entry.spotLightIntensity);
    data.Read("LightRotation", entry.lightRotation);
    data.Read("PlayerFakeShadowPower", entry.playerFakeShadowPower);
}

}  // namespace

void ReadData(const Data& data, TimeOfDayTemplate& timeOfDay) {
    // One entry is carried through the whole loop, so a field that an item leaves out keeps the
    // value of the item before it. If the first gives a FogEnd of 80 and the second only a
    // FogStart, the second slot also gets 80.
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
    // Recorded before the null check, so that a level change with no template loaded does not make
    // LateUpdate call this again every frame.
    appliedLevel_ = quality::Level();
    if (!currentTemplate_) return;
    const TimeOfDayTemplate::TemplateEntry& entry = currentTemplate_->entries[appliedLevel_];

    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = entry.fogColor;
    settings.fogStart = entry.fogStart;
    settings.fogEnd = entry.fogEnd;
    settings.ambientColor = entry.ambientColor;

    mainLight.intensity = entry.lightIntensity;
    mainLight.shadowStrength = entry.shadowStrength;
    mainLight.color = entry.lightColor;
    mainLight.Owner().SetRotation(Euler(entry.lightRotation));
    for (Light* floodlight : spotLight) floodlight->intensity = entry.spotLightIntensity;
    ShaderGlobals().SetFloat(kPlayerShadowPower, entry.playerFakeShadowPower);
}

void TimeOfDaySystem::LateUpdate() {
    if (appliedLevel_ != quality::Level()) RefreshTemplate();
}

}  // namespace korvel::presentation
