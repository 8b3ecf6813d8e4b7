#pragma once

#include "presentation/graphics/image_tools.h"

/// The scenes of the image tools. They need the game to be wired, for its cameras and its stadium.
namespace korvel::content {

/// One goal at night, with point lights before it.
Task<presentation::Benchmark*> LoadBenchmarkScene();
/// The whole lawn from straight above, in the morning. The screen takes the lawn's shape.
Task<presentation::StadiumGrassBaker*> LoadGrassScene();
/// Dirt on a white ground, ready to be multiplied over grass.
presentation::StaticDirtGenerator& BuildDirtScene();

}  // namespace korvel::content
