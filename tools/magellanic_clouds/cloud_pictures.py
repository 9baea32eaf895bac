"""The photographs of the Magellanic Clouds in stellarium-data, placed on the sky.

textures.json gives, for every picture, the right ascension and declination (J2000, degrees) of
its four corners and the texture coordinates (s, t) of those corners; t = 0 is the picture's
bottom row. The registration check below confirms this reading against catalogued stars.

A mosaic is resampled onto an even grid of the tangent plane around a point of the sky: xi to
the east, eta to the north, degrees (gnomonic projection). Each picture maps its unit square to
the tangent plane by the projective transform through its four corners, which is exact for a
photograph taken through a lens and close for a small mosaic tile.
"""

import json
import math
import os
import re

import numpy as np
from PIL import Image


def read_textures(path):
    """The subtiles of textures.json. The file writes numbers such as -.9794 and leaves trailing
    commas, which strict JSON refuses; both are mended before parsing."""
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    text = re.sub(r"(?<=[\[\s,:-])\.(\d)", r"0.\1", text)
    text = re.sub(r",\s*([\]}])", r"\1", text)
    return json.loads(text)["subTiles"]


def pictures_named(textures, pattern):
    chosen = [t for t in textures if re.fullmatch(pattern, t["imageUrl"])]
    return sorted(chosen, key=lambda t: t["imageUrl"])


def to_tangent(ra, dec, ra0, dec0):
    """Gnomonic projection around (ra0, dec0): (xi east, eta north) in degrees; all in degrees.
    Points 90 degrees or more from the centre have no image: NaN."""
    ra, dec, ra0, dec0 = (np.radians(np.asarray(v, dtype=float)) for v in (ra, dec, ra0, dec0))
    cos_c = np.sin(dec0) * np.sin(dec) + np.cos(dec0) * np.cos(dec) * np.cos(ra - ra0)
    cos_c = np.where(cos_c > 0, cos_c, np.nan)
    xi = np.cos(dec) * np.sin(ra - ra0) / cos_c
    eta = (np.cos(dec0) * np.sin(dec) - np.sin(dec0) * np.cos(dec) * np.cos(ra - ra0)) / cos_c
    return np.degrees(xi), np.degrees(eta)


def from_tangent(xi, eta, ra0, dec0):
    """The inverse of to_tangent: (ra 0..360, dec) in degrees."""
    xi, eta = np.radians(np.asarray(xi, dtype=float)), np.radians(np.asarray(eta, dtype=float))
    ra0, dec0 = math.radians(ra0), math.radians(dec0)
    rho = np.hypot(xi, eta)
    c = np.arctan(rho)
    with np.errstate(invalid="ignore", divide="ignore"):
        ratio = np.where(rho > 0, eta * np.sin(c) / rho, 0.0)
    dec = np.arcsin(np.cos(c) * math.sin(dec0) + ratio * math.cos(dec0))
    ra = ra0 + np.arctan2(xi * np.sin(c),
                          rho * math.cos(dec0) * np.cos(c) - eta * math.sin(dec0) * np.sin(c))
    return np.degrees(ra) % 360.0, np.degrees(dec)


def projective_transform(source, target):
    """The 3 x 3 matrix taking four source points (u, v) to four target points (x, y)."""
    rows, values = [], []
    for (u, v), (x, y) in zip(source, target):
        rows.append([u, v, 1, 0, 0, 0, -u * x, -v * x])
        rows.append([0, 0, 0, u, v, 1, -u * y, -v * y])
        values.extend([x, y])
    h = np.linalg.solve(np.array(rows, dtype=float), np.array(values, dtype=float))
    return np.append(h, 1.0).reshape(3, 3)


class PlacedPicture:
    """One picture: its brightness (mean of the three colour channels, 0..255) and the map from
    the tangent plane of a chosen centre to its texture coordinates."""

    def __init__(self, folder, tile, ra0, dec0):
        self.name = tile["imageUrl"]
        rgb = np.asarray(Image.open(os.path.join(folder, self.name)).convert("RGB"), dtype=float)
        self.brightness = rgb.mean(axis=2)
        corners = tile["worldCoords"][0]
        plane = [tuple(float(v) for v in to_tangent(ra, dec, ra0, dec0)) for ra, dec in corners]
        self.to_texture = np.linalg.inv(projective_transform(tile["textureCoords"][0], plane))

    def sample(self, xi, eta):
        """Brightness at tangent-plane points (nearest pixel); NaN outside the picture."""
        q = self.to_texture @ np.stack([xi.ravel(), eta.ravel(), np.ones(xi.size)])
        s, t = q[0] / q[2], q[1] / q[2]
        inside = (s >= 0) & (s < 1) & (t >= 0) & (t < 1)
        s, t = np.where(inside, s, 0), np.where(inside, t, 0)
        height, width = self.brightness.shape
        column = np.clip((s * width).astype(int), 0, width - 1)
        row = np.clip(((1 - t) * height).astype(int), 0, height - 1)
        values = np.where(inside, self.brightness[row, column], np.nan)
        return values.reshape(xi.shape)


class Mosaic:
    """The pictures of one Cloud resampled onto the tangent plane around (ra0, dec0).

    grid[i, j] lies at xi = xi_axis[j], eta = eta_axis[i] (eta grows with i); where pictures
    overlap their brightness is averaged, and NaN marks points no picture covers.
    """

    def __init__(self, folder, tiles, ra0, dec0, half_width_deg, step_deg):
        self.ra0, self.dec0, self.step = ra0, dec0, step_deg
        self.pictures = [PlacedPicture(folder, tile, ra0, dec0) for tile in tiles]
        count = int(round(2 * half_width_deg / step_deg))
        self.axis = (np.arange(count) + 0.5) * step_deg - half_width_deg
        xi, eta = np.meshgrid(self.axis, self.axis)
        self.grid = self.sample(xi, eta)

    def sample(self, xi, eta):
        total = np.zeros(xi.shape)
        count = np.zeros(xi.shape)
        for picture in self.pictures:
            values = picture.sample(xi, eta)
            covered = ~np.isnan(values)
            total[covered] += values[covered]
            count[covered] += 1
        with np.errstate(invalid="ignore"):
            return np.where(count > 0, total / np.maximum(count, 1), np.nan)


CORE_DEPTH = 8


def registration_offsets(mosaic, stars, limit_mag, radius_deg=0.1, step_deg=0.002):
    """For each catalogued star brighter than limit_mag that the mosaic covers, the distance
    (degrees) from its catalogued place to the brightest point of the pictures within
    radius_deg of it. With the pictures placed right a bright star is that point and the
    distances are a few thousandths of a degree; placed, turned or mirrored wrongly they spread
    over the whole radius. A bright star is a saturated disc in these pictures, so the point is
    the centre of the pixels within CORE_DEPTH of the brightest."""
    offsets = []
    axis = np.arange(-radius_deg, radius_deg + step_deg / 2, step_deg)
    dx, dy = np.meshgrid(axis, axis)
    disc = np.hypot(dx, dy) <= radius_deg
    for ra, dec, mag in stars:
        if mag > limit_mag:
            continue
        xi, eta = (float(v) for v in to_tangent(ra, dec, mosaic.ra0, mosaic.dec0))
        values = mosaic.sample(xi + dx, eta + dy)
        if np.isnan(values[disc]).any():
            continue
        core = disc & (values >= np.max(values[disc]) - CORE_DEPTH)
        offsets.append(math.hypot(dx[core].mean(), dy[core].mean()))
    return offsets
