"""Writes meshes, a skeleton and clips as binary glTF 2.0.

Everything is given in the game's left-handed space (y up; facing +z, +x is to the right), with each triangle a, b, c
wound so that cross(b - a, c - a) points outward. The file is standard right-handed glTF: x is mirrored on the way
out, and the game's loader mirrors it back.

    model = Gltf()
    model.add_skeleton(skeleton.BONES)
    model.add_mesh("Body", positions, triangles, normals=normals, joints=joints, weights=weights)
    model.save(ASSETS / "Models/Footballer.glb")
"""

import json
import struct
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_MIRROR_VECTOR = np.array((-1.0, 1.0, 1.0))
_MIRROR_QUATERNION = np.array((1.0, -1.0, -1.0, 1.0))
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963


class Gltf:
    def __init__(self):
        self._json = {"asset": {"version": "2.0", "generator": "Korvel"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._bones = {}

    def add_skeleton(self, bones):
        """Adds the file's one skin. `bones` are (name, parent's name or None, position in the model), parents first."""
        positions = {name: np.asarray(position) * _MIRROR_VECTOR for name, _, position in bones}
        for name, parent, _ in bones:
            offset = positions[name] - positions.get(parent, 0.0)
            self._bones[name] = self._add_node({"name": name, "translation": offset.tolist()}, self._bones.get(parent))
        inverse_binds = np.tile(np.eye(4), (len(bones), 1, 1))
        inverse_binds[:, 3, :3] = -np.array(list(positions.values()))
        self._append("skins", {"joints": list(self._bones.values()),
                               "inverseBindMatrices": self._accessor(inverse_binds.reshape(-1, 16))})

    def add_mesh(self, name, positions, triangles, normals=None, uvs=None, colors=None, joints=None, weights=None):
        """`colors` are RGB or RGBA from 0 to 1; `joints` (places in the skeleton) and `weights` are four each."""
        attributes = {"POSITION": self._accessor(np.asarray(positions) * _MIRROR_VECTOR, target=_VERTICES, bounds=True)}
        if normals is not None:
            attributes["NORMAL"] = self._accessor(np.asarray(normals) * _MIRROR_VECTOR, target=_VERTICES)
        if uvs is not None:
            attributes["TEXCOORD_0"] = self._accessor(uvs, target=_VERTICES)
        if colors is not None:
            attributes["COLOR_0"] = self._accessor(colors, target=_VERTICES)
        node = {"name": name}
        if joints is not None:
            attributes["JOINTS_0"] = self._accessor(joints, "uint8", _VERTICES)
            attributes["WEIGHTS_0"] = self._accessor(weights, target=_VERTICES)
            node["skin"] = 0
        corners = np.asarray(triangles).reshape(-1, 3)[:, (0, 2, 1)].reshape(-1)
        indices = self._accessor(corners, "uint16" if len(positions) < 0xFFFF else "uint32", _INDICES)
        primitive = {"attributes": attributes, "indices": indices}
        node["mesh"] = self._append("meshes", {"name": name, "primitives": [primitive]})
        self._add_node(node)

    def add_clip(self, name, times, rotations, translations, extras=None):
        """Both map a bone's name to one value for each time, relative to its parent; rotations are (x, y, z, w)."""
        clip = {"name": name, "samplers": [], "channels": []}
        clock = self._accessor(times, bounds=True)
        for path, tracks, mirror in (("rotation", rotations, _MIRROR_QUATERNION),
                                     ("translation", translations, _MIRROR_VECTOR)):
            for bone, values in tracks.items():
                clip["channels"].append({"sampler": len(clip["samplers"]),
                                         "target": {"node": self._bones[bone], "path": path}})
                clip["samplers"].append({"input": clock, "output": self._accessor(np.asarray(values) * mirror)})
        if extras:
            clip["extras"] = extras
        self._append("animations", clip)

    def save(self, path):
        self._json["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._binary), b"BIN") + self._binary
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1

    def _add_node(self, node, parent=None):
        index = self._append("nodes", node)
        if parent is None:
            self._json["scenes"][0]["nodes"].append(index)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def _accessor(self, values, dtype="float32", target=None, bounds=False):
        values = np.ascontiguousarray(values, dtype=dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self._binary += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {"bufferView": self._append("bufferViews", view), "componentType": _COMPONENT_TYPES[dtype],
                    "count": len(values), "type": _ELEMENT_TYPES[values.shape[1]]}
        if bounds:
            accessor["min"], accessor["max"] = values.min(axis=0).tolist(), values.max(axis=0).tolist()
        return self._append("accessors", accessor)
