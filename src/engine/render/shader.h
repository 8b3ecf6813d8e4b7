#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_object.h"
#include "engine/render/material.h"

namespace korvel {

/// The constants that one compilation of a shader is made for.
struct ShaderVariant {
    int quality = 0;
    int lamps = 0;
    bool hasShadows = false;
    bool isSkinned = false;

    bool operator==(const ShaderVariant&) const = default;
};

/// One compiled variant of a shader.
class Program {
public:
    /// Throws an `AssetError` with the compiler's first complaint.
    Program(const std::string& path, const ShaderVariant& variant);

    const ShaderVariant& Variant() const { return variant_; }
    int JointsLocation() const { return jointsLocation_; }

    /// Makes this the program of the next draw, with the values of `properties`, or else of the globals.
    /// `mainTexture`, if given, is "_MainTex".
    void Use(const ShaderProperties& properties, Texture* mainTexture = nullptr) const;

private:
    struct Uniform {
        PropertyName name;
        int location;
        unsigned type;
        int unit = -1;  ///< A texture's.
        mutable std::optional<Vec4> sent;
    };

    void FindUniforms();

    ShaderVariant variant_;
    GpuObject program_{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms_;
    int jointsLocation_ = -1;
};

/// A shader file. Each variant is compiled when it is first drawn with, and kept.
class Shader {
public:
    /// The one shader of that path. Throws an `AssetError` if the file is missing.
    static Shader& Find(std::string_view assetPath);
    /// Throws an `AssetError` if the file is missing or, where there is a display, does not compile.
    static void Verify(std::string_view assetPath);

    explicit Shader(std::string_view assetPath);

    const Program& Compiled(const ShaderVariant& variant);
    /// Whether it has been compiled for that quality level and number of lamps.
    bool WasUsedAt(const ShaderVariant& variant) const;
    /// Whether its pictures move with the time, through `Now()`, so that a frame must be drawn again when it passes.
    bool ReadsTime();

private:
    std::string path_;
    std::list<Program> programs_;
    std::optional<bool> readsTime_;
};

}  // namespace korvel
