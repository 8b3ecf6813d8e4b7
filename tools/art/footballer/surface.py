"""Modelling tools: rings lofted into quad cages, and Catmull-Clark smoothing that keeps to the modelled points."""

from collections import defaultdict
from dataclasses import dataclass, field

import numpy as np

WHOLE_TILE = (0.0, 0.0, 1.0, 1.0)
MIRROR = np.array((-1.0, 1.0, 1.0))


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def bell(value, centre, width):
    return np.exp(-(((value - centre) / width) ** 2))


def mix(a, b, share):
    return a + (np.asarray(b) - a) * share


def ring(centre, side, front, back=None, count=6, squareness=2.0):
    """Points around `centre`, from `front` through `side`, which are offsets from it. `back` defaults to `-front`."""
    angles = np.arange(count)[:, None] * 2.0 * np.pi / count
    sine, cosine = np.sin(angles), np.cos(angles)
    reach = (np.abs(sine) ** squareness + np.abs(cosine) ** squareness) ** (-1.0 / squareness)
    back = -np.asarray(front) if back is None else back
    return np.asarray(centre) + reach * (sine * side + np.abs(cosine) * np.where(cosine > 0.0, front, back))


def _edges(face):
    return zip(face, face[1:] + face[:1])


@dataclass
class Surface:
    """Polygons over shared points. Each face has texture coordinates of its own, so seams do not split the points."""

    points: np.ndarray = field(default_factory=lambda: np.zeros((0, 3)))
    faces: list = field(default_factory=list)
    uvs: list = field(default_factory=list)

    def add(self, points):
        """Appends points and returns their indices."""
        first = len(self.points)
        self.points = np.vstack((self.points, points))
        return list(range(first, len(self.points)))

    def loft(self, loops, tile=WHOLE_TILE, holes=(), closed=True, spread=None):
        """Joins rows of indices with quads, except at the (row, column) pairs in `holes`.

        `spread` places the columns and the rows in the tile; by default that goes by the distance between them."""
        left, top, width, height = tile
        count = len(loops[0])
        columns = count if closed else count - 1
        gaps = np.linalg.norm(np.diff(self.points[np.array(loops)], axis=0), axis=2).mean(axis=1)
        us, vs = spread or (np.arange(columns + 1), np.append(0.0, np.cumsum(gaps)))
        for row in range(len(loops) - 1):
            for column in range(columns):
                if (row, column) in holes:
                    continue
                corners = [(row, column), (row, column + 1), (row + 1, column + 1), (row + 1, column)]
                distinct = {loops[r][c % count]: (left + width * us[c] / us[-1], top + height * vs[r] / vs[-1])
                            for r, c in corners}
                self.faces.append(tuple(distinct))
                self.uvs.append(np.array(list(distinct.values())))
        return self

    def mirrored(self):
        return Surface(self.points * MIRROR, [face[::-1] for face in self.faces], [uv[::-1] for uv in self.uvs])

    def facing_out(self, inside=None):
        """The surface with every face wound to look away from `inside`, by default its own middle."""
        faces_at = self._faces_at_edges()
        flipped, queue = {0: False}, [0]
        for index in queue:
            for a, b in _edges(self.faces[index]):
                for other in faces_at[frozenset((a, b))]:
                    if other not in flipped:
                        flipped[other] = flipped[index] != ((a, b) in _edges(self.faces[other]))
                        queue.append(other)
        steps = [-1 if flipped[index] else 1 for index in range(len(self.faces))]
        centred = self.points - (self.points.mean(axis=0) if inside is None else inside)
        volume = sum(step * np.linalg.det(centred[list(face[:3])]) for step, face in zip(steps, self.faces))
        steps = [step if volume > 0.0 else -step for step in steps]
        return Surface(self.points, [face[::step] for step, face in zip(steps, self.faces)],
                       [uv[::step] for step, uv in zip(steps, self.uvs)])

    def smoothed(self):
        """Each face split at its middle, on a smooth surface that still passes through the present points."""
        faces_at = self._faces_at_edges()
        rule = self._catmull_clark(faces_at)
        count = len(self.points)
        result = Surface(rule @ np.linalg.solve(rule[:count], self.points))
        edge_points = {edge: count + len(self.faces) + index for index, edge in enumerate(faces_at)}
        for index, (face, uv) in enumerate(zip(self.faces, self.uvs)):
            for corner, point in enumerate(face):
                after = (corner + 1) % len(face)
                result.faces.append((point, edge_points[frozenset((point, face[after]))], count + index,
                                     edge_points[frozenset((point, face[corner - 1]))]))
                result.uvs.append(np.array((uv[corner], (uv[corner] + uv[after]) / 2.0, uv.mean(axis=0),
                                            (uv[corner] + uv[corner - 1]) / 2.0)))
        return result

    def openings(self):
        """The loops of points along which the surface ends."""
        faces_at = self._faces_at_edges()
        following = {a: b for face in self.faces for a, b in _edges(face) if len(faces_at[frozenset((a, b))]) == 1}
        loops = []
        while following:
            loop = [next(iter(following))]
            while (point := following.pop(loop[-1])) != loop[0]:
                loop.append(point)
            loops.append(loop)
        return loops

    def normals(self):
        normals = np.zeros_like(self.points)
        for face in self.faces:
            corners = self.points[list(face)]
            normals[list(face)] += unit(np.cross(corners, np.roll(corners, -1, axis=0)).sum(axis=0))
        return unit(normals)

    def triangulated(self):
        """(the point of each vertex, its texture coordinates, triangles over the vertices)"""
        vertices, triangles = {}, []
        for face, uvs in zip(self.faces, self.uvs):
            corners = [vertices.setdefault((point, *np.round(uv, 6)), len(vertices)) for point, uv in zip(face, uvs)]
            if len(face) == 4 and self._span(face[1], face[3]) < self._span(face[0], face[2]):
                corners = corners[1:] + corners[:1]
            triangles += [(corners[0], a, b) for a, b in zip(corners[1:], corners[2:])]
        table = np.array(list(vertices))
        return table[:, 0].astype(int), table[:, 1:], np.array(triangles)

    def _span(self, a, b):
        return np.linalg.norm(self.points[a] - self.points[b])

    def _faces_at_edges(self):
        faces_at = defaultdict(list)
        for index, face in enumerate(self.faces):
            for edge in _edges(face):
                faces_at[frozenset(edge)].append(index)
        return faces_at

    def _catmull_clark(self, faces_at):
        """The matrix that makes the moved points, then the faces' points, then the edges' points."""
        points = np.eye(len(self.points))
        centres = np.array([points[list(face)].mean(axis=0) for face in self.faces])
        middles, edges_at = [], defaultdict(list)
        for edge, faces in faces_at.items():
            middle = points[list(edge)].mean(axis=0)
            middles.append(middle if len(faces) == 1 else (middle + centres[faces].mean(axis=0)) / 2.0)
            for point in edge:
                edges_at[point].append((middle, faces))
        moved = points.copy()
        for point, edges in edges_at.items():
            border = [middle for middle, faces in edges if len(faces) == 1]
            if border:
                moved[point] = (points[point] + np.mean(border, axis=0)) / 2.0
                continue
            around = centres[[face for _, faces in edges for face in faces]].mean(axis=0)
            along = np.mean([middle for middle, _ in edges], axis=0)
            moved[point] = (around + 2.0 * along + (len(edges) - 3) * points[point]) / len(edges)
        return np.vstack((moved, centres, middles))


def tube(rings, tile=WHOLE_TILE, spread=None):
    """A skin over rings of points. A single point in place of the first or last ring closes that end."""
    surface = Surface()
    loops = [surface.add(points) for points in rings]
    count = max(map(len, loops))
    return surface.loft([loop * (count // len(loop)) for loop in loops], tile, spread=spread).facing_out()


def strand(path, radii, tile=WHOLE_TILE, count=5, side=(1.0, 0.0, 0.0), flatness=1.0):
    """A tube along a path with a radius at each point but the last, which is its tip."""
    path = np.asarray(path, float)
    rings = []
    for centre, heading, radius in zip(path[:-1], unit(np.gradient(path, axis=0)), radii):
        front = unit(np.cross(side, heading))
        side = np.cross(heading, front)
        rings.append(ring(centre, side * radius, front * radius * flatness, count=count))
    return tube(rings + [path[-1]], tile)
