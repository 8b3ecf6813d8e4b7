#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace korvel {

class Mesh;

/// The content of a binary glTF file, mirrored in x into our left-handed world.
struct Model {
    struct Part {
        std::string name;
        /// A rigid mesh has its node's placement applied; a skinned one names its joints by their place in `skeleton`.
        std::shared_ptr<Mesh> mesh;
    };

    /// Shared for as long as anybody holds it. Throws an `AssetError` for a missing or malformed file.
    static std::shared_ptr<const Model> Load(std::string_view assetPath);
    /// `file` is the name to use in complaints.
    static Model Parse(std::string_view bytes, std::string_view file);

    /// Each throws an `AssetError` if the file has nothing of that name.
    const std::shared_ptr<Mesh>& GetMesh(std::string_view name) const;
    const Clip& GetClip(std::string_view name) const;
    int GetBone(std::string_view name) const;

    std::string file;
    /// One for each node with a mesh, under the node's name.
    std::vector<Part> parts;
    /// The file's first skin.
    Skeleton skeleton;
    std::vector<Clip> clips;
};

}  // namespace korvel
