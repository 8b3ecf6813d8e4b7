"""The menus' picture of a kit: the match's own shirt and shorts, smoothed further and lit as in a shop window."""

import numpy as np
from scipy import ndimage

import atlas
import body
import mesh
import paint
from body import Part, Piece
from surface import smoothstep, unit

SIZE = 512
_OVERSAMPLING = 2
_MIDDLE, _HEIGHT = 1.062, 0.97  # of the view (m)


class Preview:
    def __init__(self, details):
        top = body.shirt().smoothed().smoothed()
        garments = [top, body.collar(top), body.shorts().smoothed().smoothed()]
        kit = mesh.assemble([Piece(surface, Part.CLOTH) for surface in garments])
        size = SIZE * _OVERSAMPLING
        x, y, z = kit.positions.T
        screen = np.column_stack(((0.5 - x / _HEIGHT) * size, (0.5 - (y - z * 0.06 - _MIDDLE) / _HEIGHT) * size, -z))
        values = np.column_stack((kit.uvs, kit.normals, mesh.openness(kit)))
        picture, self._drawn = mesh.rasterise(screen, kit.triangles, values, (size, size))
        self._texels = picture[..., 1] * atlas.SIZE - 0.5, picture[..., 0] * atlas.SIZE - 0.5

        normals = unit(picture[..., 2:5])
        inside = normals[..., 2] < -0.15
        cloth = (self._sample(details[..., 0]) / paint.PLAIN) ** 1.6 * picture[..., 5] ** 0.6
        key = np.clip(normals @ unit((0.45, 0.45, 0.8)), 0.0, 1.0)
        self._shade = np.where(inside, 0.35, (0.5 + 0.52 * key) * cloth) * paint.PLAIN
        rim = smoothstep(0.55, 0.05, normals[..., 2]) * smoothstep(-0.7, 0.3, normals[..., 1])
        self._sheen = np.where(inside, 0.0, 0.2 * rim + 0.09 * key**8 * cloth**4)

    def _sample(self, picture):
        return ndimage.map_coordinates(picture, self._texels, order=1)

    def of(self, mask):
        """Red is the share of the second colour, green the shade and blue the sheen that is added on top."""
        layers = np.stack((self._sample(mask), self._shade, self._sheen), axis=-1)
        nearest = ndimage.distance_transform_edt(~self._drawn, return_distances=False, return_indices=True)
        picture = np.dstack((layers[tuple(nearest)], self._drawn))
        picture[~ndimage.binary_dilation(self._drawn, iterations=12), :3] = (0.0, 0.5, 0.0)
        return picture.reshape(SIZE, _OVERSAMPLING, SIZE, _OVERSAMPLING, 4).mean(axis=(1, 3))
