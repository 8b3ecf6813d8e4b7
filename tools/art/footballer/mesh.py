"""Triangle meshes made from pieces, and a small rasteriser for painting and picturing them."""

from typing import NamedTuple

import numpy as np
from scipy.spatial import cKDTree

import skinning
from surface import smoothstep, unit


class Mesh(NamedTuple):
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    parts: np.ndarray
    weights: np.ndarray
    triangles: np.ndarray


def assemble(pieces):
    columns, triangles, count = [], [], 0
    for surface, part, bone, normals_of in pieces:
        points, uvs, corners = surface.triangulated()
        positions = surface.points[points]
        weights = skinning.rigid(positions, bone) if bone else skinning.bending(positions)
        normals = normals_of(positions) if normals_of else surface.normals()[points]
        columns.append((positions, normals, uvs, np.full(len(points), part), weights))
        triangles.append(corners + count)
        count += len(points)
    return Mesh(*map(np.concatenate, zip(*columns)), np.concatenate(triangles))


def openness(mesh, reach=0.09):
    """Ambient occlusion for each vertex: 1 in the open, less where nearby surfaces face it."""
    corners = mesh.positions[mesh.triangles]
    centres = corners.mean(axis=1)
    areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]) / 2.0
    hidden = np.zeros(len(mesh.positions))
    for vertex, near in enumerate(cKDTree(centres).query_ball_point(mesh.positions, reach)):
        offsets = centres[near] - mesh.positions[vertex]
        rays, spans = unit(offsets), np.linalg.norm(offsets, axis=1)
        facing = np.maximum(-(areas[near] * rays).sum(axis=1), 0.0) * np.maximum(rays @ mesh.normals[vertex], 0.0)
        hidden[vertex] = (facing / (np.pi * spans**2 + np.linalg.norm(areas[near], axis=1))).sum()
    # The head's shadows are painted: its mesh is too coarse under the jaw for these.
    return 1.0 - np.minimum(hidden * 1.1, 0.38) * smoothstep(1.52, 1.49, mesh.positions[:, 1])


def rasterise(screen, triangles, values, size):
    """Draws per-vertex `values` into a picture of `size` (width, height); `screen` holds pixel x, y and depth.

    Returns the picture and which of its pixels were drawn."""
    width, height = size
    picture, depth = np.zeros((height, width, values.shape[1])), np.full((height, width), np.inf)
    for triangle in triangles:
        corners = screen[triangle]
        bounds = corners[:, :2].min(axis=0), corners[:, :2].max(axis=0) + 1
        (left, top), (right, bottom) = np.clip(bounds, 0, size).astype(int)
        frame = np.vstack((corners[:, :2].T, np.ones(3)))
        if abs(np.linalg.det(frame)) < 1e-6:
            continue
        ys, xs = np.mgrid[top:bottom, left:right]
        shares = np.stack((xs + 0.5, ys + 0.5, np.ones_like(xs)), axis=-1) @ np.linalg.inv(frame).T
        depths = shares @ corners[:, 2]
        shown = (shares.min(axis=-1) >= -1e-6) & (depths < depth[top:bottom, left:right])
        depth[top:bottom, left:right][shown] = depths[shown]
        picture[top:bottom, left:right][shown] = shares[shown] @ values[triangle]
    return picture, np.isfinite(depth)
