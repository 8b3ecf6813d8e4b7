/*
 * Switches the scene between lighting and quality settings, and writes pictures of the screen or
 * of scattered dirt marks to disk. `Benchmark` is driven by its two lists, whose option index goes
 * straight to `Set` and `SetQ`, and by a flag that `Update` polls. The grass picture comes from a
 * one-off coroutine, while the dirt generator does all its work in `Start`. All three save first
 * and call `onSaved` afterwards, so a failed save that throws announces nothing.
 */
#include "presentation/graphics/image_tools.h"

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace korvel::presentation {
namespace {

struct LightingMode {
    const char* name;
    bool hasPointLights, hasPointShadows, hasSunShadows;
};

// A row's position is both its place in the list and the value that `Set` takes. Value 1, for
// instance, turns the point lights on and leaves them and the sun without shadows.
constexpr std::array<LightingMode, 4> kLightingModes{{
    {"No point lights", false, false, true},
    {"Point lights yes", true, false, false},
    {"All ligts on but only dir shadows", true, false, true},
    {"All lights & shadows on", true, true, true},
}};

/// A random number for the file, or the next one that is free: an earlier picture is never overwritten.
std::string UnusedDirtPath() {
    constexpr int kNumbers = 65535;
    const std::string folder = device::DataFolder() + "/Arts/Textures/StaticDirtTextures";
    const int first = random::Range(0, kNumbers);
    for (int i = 0; i < kNumbers; ++i) {
        // The remainder wraps the search round: after 65534 comes 0, so each number is tried once
        // whatever the first was.
        const std::string path = fmt::format("{}/staticDirtTexture_{}.png", folder, (first + i) % kNumbers);
        if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return path;
    }
    throw FatalError(folder + ": every file number is taken");
}

}  // namespace

std::vector<std::string> Benchmark::LightingOptions() {
    std::vector<std::string> names;
    for (const LightingMode& mode : kLightingModes) names.emplace_back(mode.name);
    return names;
}

std::vector<std::string> Benchmark::QualityOptions() {
    return {"No shadows, no aniso, 0.5 scale", "Yes aniso, 0.5 scale", "Directional shadows yes, aniso, 0.5",
            "Point shadows yes, aniso, 0.5"};
}

void Benchmark::Start() {
    benchmarkDropdown.onValueChanged.Connect(*this, &Benchmark::Set);
    qualityDropdown.onValueChanged.Connect(*this, &Benchmark::SetQ);
    // A list that already stands at its first option would not call back, and the scene must agree with the lists.
    benchmarkDropdown.SetValueWithoutNotify(0);
    qualityDropdown.SetValueWithoutNotify(0);
    Set(0);
    SetQ(0);
}

void Benchmark::Set(int value) {
    if (value < 0 || value >= std::ssize(kLightingModes)) return;
    const LightingMode& mode = kLightingModes[value];
    for (Light* light : pointLights) {
        light->SetEnabled(mode.hasPointLights);
        light->castsShadows = mode.hasPointShadows;
    }
    // No mode turns the sun off; they differ only in whether it casts shadows.
    directionalLight.SetEnabled(true);
    directionalLight.castsShadows = mode.hasSunShadows;
}

void Benchmark::SetQ(int value) { quality::SetLevel(value); }

void Benchmark::Update() {
    // The flag is cleared before the capture, so one request gives one picture even if saving
    // throws.
    if (!std::exchange(saveScreen, false)) return;
    const std::string path = device::DataFolder() + "/SCreen.png";
    graphics::CaptureScreen(2).SavePng(path);
    onSaved(path);
}

Task<> StadiumGrassBaker::Bake() {
    co_await Delay(100ms);
    // Joined without a separator, so `savePath` has to end in a slash.
    const std::string path = savePath + "screen.png";
    graphics::CaptureScreen(textureQuality).SavePng(path);
    co_await Delay(100ms);
    onSaved(path);
}

void StaticDirtGenerator::Start() {
    // Each template has a pool of `poolSize` clones, so no mark is taken back and moved, even if
    // every draw picks the same template.
    for (int i = 0; i < poolSize; ++i) {
        const float x = random::Range(0.0f, fieldSize.x);
        const float z = random::Range(0.0f, fieldSize.z);
        const int templateId = random::Range(0, static_cast<int>(templates.size()));
        Place(templateId, {x, 0.0f, z}, YawRotation(static_cast<float>(random::Range(0, 360))));
    }
    camera_.Render();

    const std::string path = UnusedDirtPath();
    camera_.targetTexture->Read().SavePng(path, Bitmap::Channels::Rgb);
    onSaved(path);
}

}  // namespace korvel::presentation
