/*
 * Turns a binary glTF file into a Model with its skeleton, mesh parts and clips. Parse lets
 * tinygltf take the bytes apart and hands the result to a Converter, which reads node parents, the
 * first skin, parts and clips in that order, since later steps look up what earlier ones have
 * stored. Because glTF is right-handed, geometry and movement are mirrored along x on the way;
 * positions, rotations, matrices and the order of triangle corners must all agree on this. Data
 * that fails a check throws an AssetError naming the file, so no half-read Model gets out.
 */
#include "engine/animation/model.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <tiny_gltf.h>

#include "engine/assets/assets.h"
#include "engine/core/algorithms.h"
#include "engine/render/mesh_renderer.h"

namespace korvel {
namespace {

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
/// From glTF's (x, y, z, w).
Quat MirroredRotation(Vec4 q) { return glm::normalize(Quat(q.w, q.x, -q.y, -q.z)); }

// The same as mirroring both before and after the matrix: the first row and the first column
// change sign, and the corner they share, changed twice, keeps its own. A shift of (2, 0, 0)
// becomes (-2, 0, 0), while a plain scale stays as it is.
Mat4 Mirrored(Mat4 matrix) {
    for (int i = 1; i < 4; ++i) {
        matrix[0][i] = -matrix[0][i];
        matrix[i][0] = -matrix[i][0];
    }
    return matrix;
}

/// `fallback` with as many components replaced as the file gives.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    // tinygltf leaves the list empty for a property that the node does not give, and then the
    // whole fallback stays.
    for (int i = 0; i < std::min<int>(4, numbers.size()); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

BonePose LocalPose(const tinygltf::Node& node) {
    return {Mirrored(ToVector(node.translation, Vec4(0.0f))), MirroredRotation(ToVector(node.rotation, {0, 0, 0, 1}))};
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        return Mirrored(matrix);
    }
    const BonePose pose = LocalPose(node);
    return ComposeMatrix(pose.position, pose.rotation, ToVector(node.scale, Vec4(1.0f)));
}

template <class Number>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    // A normalized whole number is a share of its type's largest value: a byte of 255 reads as 1
    // and one of 51 as 0.2.
    return static_cast<float>(number) / (isNormalized ? static_cast<float>(std::numeric_limits<Number>::max()) : 1.0f);
}

/// Turns what tinygltf has parsed into a `Model`, checking every index and length, which tinygltf does not.
class Converter {
public:
    Converter(const tinygltf::Model& gltf, std::string_view file)
        : gltf_(gltf), parents_(gltf.nodes.size(), Bone::kNone), bones_(gltf.nodes.size(), Bone::kNone) {
        model_.file = file;
    }

    Model Convert() {
        for (int node = 0; node < std::ssize(gltf_.nodes); ++node) {
            for (const int child : gltf_.nodes[node].children) At(parents_, child) = node;
        }
        if (!gltf_.skins.empty()) ReadSkeleton(gltf_.skins.front());
        for (int node = 0; node < std::ssize(gltf_.nodes); ++node) {
            if (gltf_.nodes[node].mesh >= 0) ReadPart(node);
        }
        for (const tinygltf::Animation& animation : gltf_.animations) ReadClip(animation);
        return std::move(model_);
    }

private:
    void Check(bool holds, std::string_view problem) const {
        if (!holds) throw AssetError(model_.file, problem);
    }

    // Also refuses the -1 by which tinygltf marks a missing reference. The result is a reference,
    // const or not as the list is, so Convert can assign through it.
    template <class List>
    auto At(List& list, long index) const -> decltype(list[0]) {
        Check(index >= 0 && index < std::ssize(list), "an index is out of range");
        return list[index];
    }

    float ReadComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
            default: throw AssetError(model_.file, "an accessor has a component type that is not supported");
        }
    }

    /// The elements of an accessor, filled up from (0, 0, 0, 1); a matrix gives its four columns.
    std::vector<Vec4> ReadVectors(int index) const {
        const tinygltf::Accessor& accessor = At(gltf_.accessors, index);
        const tinygltf::BufferView& view = At(gltf_.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = At(gltf_.buffers, view.buffer).data;
        // This is the element size if the view gives no stride, and -1 if the stride is invalid,
        // which the check below catches.
        const int stride = accessor.ByteStride(view);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        Check(stride > 0 && accessor.count > 0 && !accessor.sparse.isSparse, "an accessor is empty or sparse");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Each value is compared by itself first, so that the sum cannot wrap round to something
        // small. The last element needs only its own bytes and not a whole stride: ten positions
        // of 12 bytes at a stride of 32 take 9 * 32 + 12 = 300 bytes.
        Check(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= buffer.size() &&
                  start + (accessor.count - 1) * stride + width * size <= buffer.size(),
              "an accessor reaches beyond its buffer");

        const int columns = (width + 3) / 4;
        std::vector<Vec4> vectors(accessor.count * columns, Vec4(0.0f, 0.0f, 0.0f, 1.0f));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int i = 0; i < width; ++i) {
                const float number = ReadComponent(accessor, &buffer[start + element * stride + i * size]);
                // Infinity is refused too. A NaN would upset later comparisons, such as the test
                // for sorted key times.
                Check(std::isfinite(number), "an accessor holds a value that is not a number");
                vectors[element * columns + i / 4][i % 4] = number;
            }
        }
        return vectors;
    }

    void ReadSkeleton(const tinygltf::Skin& skin) {
        Check(skin.joints.size() <= SkinnedMeshRenderer::kMaxJoints, "the skin has more joints than can be drawn");
        // The place in skin.joints becomes the bone's index, and both the joints of the vertices
        // and the bind matrices count by it.
        for (const int node : skin.joints) {
            const int parent = At(parents_, node);
            const int parentBone = parent != Bone::kNone ? bones_[parent] : Bone::kNone;
            // A parent without a bone is either no joint at all, which makes this bone a root, or
            // a joint further on in the list. The latter is refused, since TurnBranch counts on
            // parents having smaller indices. If node 7 hangs from node 5, joints [5, 7] become
            // bones 0 and 1, while [7, 5] throws.
            Check(parentBone != Bone::kNone || std::count(skin.joints.begin(), skin.joints.end(), parent) == 0,
                  "a joint is listed before its parent");
            model_.skeleton.push_back({gltf_.nodes[node].name, parentBone, LocalPose(gltf_.nodes[node])});
            bones_[node] = static_cast<int>(model_.skeleton.size()) - 1;
        }
        if (skin.inverseBindMatrices < 0) return;
        const std::vector<Vec4> columns = ReadVectors(skin.inverseBindMatrices);
        Check(columns.size() == 4 * skin.joints.size(), "the skin needs one bind matrix for each joint");
        for (const Vec4* column = columns.data(); Bone & bone : model_.skeleton) {
            bone.inverseBind = Mirrored(Mat4(column[0], column[1], column[2], column[3]));
            column += 4;
        }
    }

    Mat4 ModelMatrix(int node) const {
        Mat4 matrix(1.0f);
        for (std::size_t depth = 0; node != Bone::kNone; node = parents_[node]) {
            // A path to the root meets each node at most once, so more steps than nodes mean a
            // loop, which would otherwise never end.
            Check(++depth <= parents_.size(), "a node is its own ancestor");
            matrix = LocalMatrix(gltf_.nodes[node]) * matrix;
        }
        return matrix;
    }

    void ReadPart(int index) {
        const tinygltf::Node& node = gltf_.nodes[index];
        // Bones alone place a skinned mesh, so its node's own transform is left out, as glTF
        // demands. Any other mesh gets its placement baked into the vertices, and one used by two
        // nodes becomes two parts.
        const Mat4 placement = node.skin >= 0 ? Mat4(1.0f) : ModelMatrix(index);
        MeshData mesh;
        for (const tinygltf::Primitive& primitive : At(gltf_.meshes, node.mesh).primitives) {
            const std::size_t firstVertex = mesh.positions.size();
            AppendVertices(primitive, placement, mesh);
            AppendTriangles(primitive, firstVertex, mesh);
        }
        for (const std::size_t count :
             {mesh.normals.size(), mesh.uvs.size(), mesh.colors.size(), mesh.joints.size(), mesh.weights.size()}) {
            // Catches an attribute that only some primitives have. With two primitives of 100
            // vertices and uvs in just one, 100 uvs meet 200 positions, and they could end up on
            // the wrong vertices.
            Check(count == 0 || count == mesh.positions.size(), "the attributes of a mesh differ in length");
        }
        Check(mesh.joints.size() == mesh.weights.size(), "a mesh has joints without weights, or the reverse");
        model_.parts.push_back({node.name, std::make_shared<Mesh>(std::move(mesh))});
    }

    void AppendVertices(const tinygltf::Primitive& primitive, const Mat4& placement, MeshData& mesh) const {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found != primitive.attributes.end() ? ReadVectors(found->second) : std::vector<Vec4>();
        };
        // The inverse transpose keeps normals at right angles to the surface even where the scale
        // is uneven.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (const Vec4& v : attribute("POSITION")) mesh.positions.emplace_back(placement * Vec4(Mirrored(v), 1.0f));
        for (const Vec4& v : attribute("NORMAL")) mesh.normals.push_back(Normalized(normalMatrix * Mirrored(v)));
        for (const Vec4& v : attribute("TEXCOORD_0")) mesh.uvs.emplace_back(v);
        for (const Vec4& v : attribute("COLOR_0")) mesh.colors.push_back(v);
        for (const Vec4& v : attribute("WEIGHTS_0")) mesh.weights.push_back(v);
        for (const Vec4& v : attribute("JOINTS_0")) {
            // This applies to joints of weight 0 as well. Without a skin the skeleton is empty, so
            // any joint is refused.
            for (int i = 0; i < 4; ++i) Check(v[i] >= 0.0f && v[i] < model_.skeleton.size(), "a vertex names no joint");
            mesh.joints.emplace_back(v);
        }
    }

    void AppendTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, MeshData& mesh) const {
        std::vector<std::uint32_t> corners;
        if (primitive.indices >= 0) {
            for (const Vec4& v : ReadVectors(primitive.indices)) corners.push_back(RoundToInt(v.x));
        } else {
            // Without indices the vertices are taken in their order. The count is of those
            // AppendVertices has just added, so that call must come first.
            corners.resize(mesh.positions.size() - firstVertex);
            std::iota(corners.begin(), corners.end(), 0);
        }
        Check(primitive.mode == TINYGLTF_MODE_TRIANGLES && corners.size() % 3 == 0, "a mesh is not made of triangles");
        // The mirror turns each triangle inside out; swapping two corners turns it back.
        for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
        for (const std::uint32_t corner : corners) {
            // Indices count from the start of their own primitive, but the mesh holds all
            // primitives in a row: corner 3 after 100 earlier vertices is vertex 103.
            Check(firstVertex + corner < mesh.positions.size(), "a triangle names no vertex");
            mesh.indices.push_back(firstVertex + corner);
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        Clip clip{.name = animation.name, .tracks = std::vector<Clip::Track>(model_.skeleton.size())};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int bone = At(bones_, channel.target_node);
            if (bone == Bone::kNone) continue;
            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
            Clip::Track& track = clip.tracks[bone];
            if (channel.target_path == "translation") {
                ReadKeys(sampler, track.position, clip.duration, [](Vec4 v) { return Mirrored(v); });
            } else if (channel.target_path == "rotation") {
                ReadKeys(sampler, track.rotation, clip.duration, MirroredRotation);
            }
        }
        // ReadKeys has raised the duration to the last key of the longest track. It is still 0 if
        // no bone had keys, and looping takes the time modulo this value.
        Check(clip.duration > 0.0f, "the clip \"" + clip.name + "\" has no length");
        ReadExtras(animation.extras, clip);
        model_.clips.push_back(std::move(clip));
    }

    template <class T, class Convert>
    void ReadKeys(const tinygltf::AnimationSampler& sampler, Clip::Keys<T>& keys, float& duration,
                  Convert convert) const {
        for (const Vec4& v : ReadVectors(sampler.input)) keys.times.push_back(v.x);
        for (const Vec4& v : ReadVectors(sampler.output)) keys.values.push_back(convert(v));
        // Equal times pass, and make the value jump there. Cubic splines store three values for
        // each time and so fail here.
        Check(keys.times.size() == keys.values.size() && std::is_sorted(keys.times.begin(), keys.times.end()),
              "a track needs rising times and one value for each");
        duration = std::max(duration, keys.times.back());
    }

    /// {"travelSpeed": metres per second, "events": {name: seconds}}
    void ReadExtras(const tinygltf::Value& extras, Clip& clip) const {
        if (extras.Has("travelSpeed")) clip.travelSpeed = extras.Get("travelSpeed").GetNumberAsDouble();
        if (!extras.Has("events")) return;
        const tinygltf::Value& events = extras.Get("events");
        for (const std::string& name : events.Keys()) {
            const auto time = static_cast<float>(events.Get(name).GetNumberAsDouble());
            // The end itself is left out, because the time of a looping clip wraps to 0 before it
            // gets there.
            Check(time >= 0.0f && time < clip.duration, "the event \"" + name + "\" lies outside its clip");
            clip.events.push_back({name, time});
        }
        StableSortBy(clip.events, &Clip::Event::time);
    }

    const tinygltf::Model& gltf_;
    /// For each node, its parent node and its place in the skeleton.
    std::vector<int> parents_, bones_;
    Model model_;
};

template <class T>
const T& GetNamed(const std::vector<T>& items, std::string_view name, std::string_view kind, std::string_view file) {
    const auto found = FindBy(items, name, &T::name);
    if (found == items.end()) throw AssetError(file, "no " + std::string(kind) + " \"" + std::string(name) + "\"");
    return *found;
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view assetPath) {
    return assets::Share<const Model>(assetPath, [](std::string_view path) {
        return std::make_shared<const Model>(Parse(assets::ReadFile(path), path));
    });
}

Model Model::Parse(std::string_view bytes, std::string_view file) {
    tinygltf::Model gltf;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning, data, bytes.size())) {
        // Keeps the first line of tinygltf's message; without a line break, find gives npos and
        // substr takes it all.
        throw AssetError(file, "not binary glTF: " + error.substr(0, error.find('\n')));
    }
    return Converter(gltf, file).Convert();
}

const std::shared_ptr<Mesh>& Model::GetMesh(std::string_view name) const {
    return GetNamed(parts, name, "mesh", file).mesh;
}

const Clip& Model::GetClip(std::string_view name) const { return GetNamed(clips, name, "clip", file); }

int Model::GetBone(std::string_view name) const {
    // GetNamed returns a reference into the skeleton itself and not to a copy, so the distance
    // from its start is the index.
    return static_cast<int>(&GetNamed(skeleton, name, "bone", file) - skeleton.data());
}

}  // namespace korvel
