#pragma once

#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/ui/controls.h"
#include "presentation/graphics/event_renderers.h"

// Tools for making art; no part of a match. Each tells where it has written its picture, and throws a `FatalError`
// if it cannot.
namespace korvel::presentation {

/// Two lists for trying lights and quality levels against each other, and a screenshot switch.
class Benchmark : public Component {
public:
    static std::vector<std::string> LightingOptions();
    static std::vector<std::string> QualityOptions();

    Benchmark(Dropdown& lightingList, Dropdown& qualityList, Light& sun)
        : benchmarkDropdown(lightingList), qualityDropdown(qualityList), directionalLight(sun) {}

    Dropdown& benchmarkDropdown;
    Dropdown& qualityDropdown;
    Light& directionalLight;
    std::vector<Light*> pointLights;
    /// Set it to have the next frame saved, at twice the screen's size.
    bool saveScreen = false;
    Signal<std::string> onSaved;

    /// Switches to one of the `LightingOptions`; any other value changes nothing.
    void Set(int value);
    void SetQ(int value);

    void Start() override;
    void Update() override;
};

/// Saves a screenshot of the grass shortly after it starts.
class StadiumGrassBaker : public Component {
public:
    std::string savePath = "Arts/";
    /// How many times the screen's size the picture is.
    int textureQuality = 2;
    Signal<std::string> onSaved;

    void Start() override { Run(Bake()); }

private:
    Task<> Bake();
};

/// Scatters `poolSize` marks over a pitch and saves what its camera sees of them.
class StaticDirtGenerator : public AbstractEventRenderer<StaticDirtGenerator> {
public:
    static constexpr Vec3 kFieldSize{84.5f, 0.0f, 60.0f};

    /// `camera` looks down on the field and has a target texture.
    explicit StaticDirtGenerator(Camera& camera) : camera_(camera) {}

    Vec3 fieldSize = kFieldSize;
    Signal<std::string> onSaved;

    void Start() override;

private:
    Camera& camera_;
};

}  // namespace korvel::presentation
