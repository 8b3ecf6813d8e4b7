#pragma once

#include <array>
#include <string_view>

/// How much work goes into a picture. Shaders see the level as the constant QUALITY.
namespace korvel::quality {

enum class Antialiasing {
    None,
    EdgeFilter,  ///< Softens the steps that it finds in the finished picture.
    Multisampling,
};

struct Settings {
    std::string_view name;
    Antialiasing antialiasing;
    int shadowMapSize;  ///< In pixels; none at 0.
    bool hasLampShadows;
    int anisotropy;  ///< Above 1, keeps the ground sharp at a shallow angle.
};

inline constexpr std::array<Settings, 5> kLevels{{
    {"Low", Antialiasing::None, 0, false, 1},
    {"Medium", Antialiasing::EdgeFilter, 0, false, 1},
    {"High", Antialiasing::Multisampling, 2048, false, 1},
    {"Very High", Antialiasing::Multisampling, 2048, true, 4},
    {"Ultra", Antialiasing::Multisampling, 3072, true, 16},
}};
inline constexpr int kLevelCount = static_cast<int>(kLevels.size());
inline constexpr int kDefaultLevel = 1;

int Level();
/// A level that does not exist counts as the nearest that does.
void SetLevel(int level);
inline const Settings& Current() { return kLevels[Level()]; }

}  // namespace korvel::quality
