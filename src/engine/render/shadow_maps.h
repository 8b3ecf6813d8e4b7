#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_block.h"

namespace korvel {

/// One depth picture for each light that casts shadows, fitted around the casters that the camera can see.
class ShadowMaps {
public:
    /// Draws the maps and enters their matrices and strengths in `frame`. False if there is no shadow to draw.
    bool Draw(std::vector<Drawable>& casters, const ActiveLights& lights, FrameBlock& frame);
    /// Frees the maps' memory.
    void Release() { *this = {}; }

private:
    void Allocate(int size, int layers);
    void DrawLayer(int layer, const Mat4& viewProjection, const std::vector<Drawable>& casters);

    Material caster_{"Shaders/ShadowCaster.glsl"};
    DrawList drawList_;
    GpuObject maps_, framebuffer_, uniforms_;
    int size_ = 0;
    int layers_ = 0;
};

}  // namespace korvel
