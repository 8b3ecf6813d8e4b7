#pragma once

#include <string>
#include <vector>

#include "engine/core/algorithms.h"
#include "engine/platform/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace korvel::presentation {

/// Gives its object's mesh renderer the material that suits the platform the game runs on.
class PlatformDependentMaterialSwitcher : public Component {
public:
    struct MaterialEntry {
        std::string platform;  ///< As `Device::PlatformName` gives it.
        std::shared_ptr<Material> material;
    };

    std::shared_ptr<Material> defaultMaterial;
    std::vector<MaterialEntry> overrides;

    void OnCreate() override {
        const auto entry = FindBy(overrides, device::PlatformName(), &MaterialEntry::platform);
        Owner().Get<MeshRenderer>()->material = entry != overrides.end() ? entry->material : defaultMaterial;
    }
};

}  // namespace korvel::presentation
