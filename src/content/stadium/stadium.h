#pragma once

namespace korvel::content {

inline constexpr const char* kStadiumScene = "SmallStadium";

/// Registers the stadium's scene and the templates of the three ball looks, "BallShadow" and "CrossIndicator".
void RegisterStadium();

}  // namespace korvel::content
