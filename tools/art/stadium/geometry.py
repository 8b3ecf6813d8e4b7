"""Collects flat-shaded, vertex-coloured quads into a mesh."""

import numpy as np

UP = np.array((0.0, 1.0, 0.0))


class Quads:
    def __init__(self):
        self._positions, self._normals, self._uvs, self._colors = [], [], [], []

    def add(self, corners, color, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        """`corners` run clockwise from the top left as seen from the front; `color` is one, or one for each."""
        corners = np.asarray(corners, dtype=float)
        normal = np.cross(corners[2] - corners[0], corners[3] - corners[1])
        self._positions.extend(corners)
        self._normals.extend([normal / np.linalg.norm(normal)] * 4)
        self._uvs.extend(uvs)
        self._colors.extend(np.broadcast_to(color, (4, 3)))

    def add_beam(self, start, end, width, height, color):
        """A box from one point to another; its height is upright, unless the beam itself is."""
        start, end = np.asarray(start, dtype=float), np.asarray(end, dtype=float)
        along = (end - start) / np.linalg.norm(end - start)
        right = np.cross(UP, along) if abs(along[1]) < 0.999 else np.array((1.0, 0.0, 0.0))
        right /= np.linalg.norm(right)
        up = np.cross(along, right)
        ring = [right * width * u + up * height * v for u, v in ((-0.5, 0.5), (0.5, 0.5), (0.5, -0.5), (-0.5, -0.5))]
        self.add([start + corner for corner in ring], color)
        self.add([end + corner for corner in reversed(ring)], color)
        for a, b in zip(ring, ring[1:] + ring[:1]):
            self.add((end + a, end + b, start + b, start + a), color)

    def write(self, model, name):
        first = 4 * np.arange(len(self._positions) // 4)[:, None]
        model.add_mesh(name, self._positions, (first + (0, 1, 2, 0, 2, 3)).reshape(-1, 3), normals=self._normals,
                       uvs=self._uvs, colors=np.clip(self._colors, 0.0, 1.0))
