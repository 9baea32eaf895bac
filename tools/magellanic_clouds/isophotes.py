"""The outline of a Cloud: the isophote of its pictures whose extent best matches the catalogued
size, simplified, with fill seeds well inside it.

Light: the mosaic's brightness with the catalogued foreground objects replaced by the median of
a ring around each, stars removed by a median filter STAR_FILTER_DEG wide, then smoothed by a
Gaussian of SMOOTH_DEG; the isophotes of that light follow the Cloud's glow, not its stars.

Region of a level: the connected part of the light at or above the level that holds the
catalogued centre, its holes filled. It counts only when it stays EDGE_MARGIN_DEG inside the
pictures: a region that reaches the pictures' edge is cut by the picture, not by the Cloud.

Extent: the lengths of the region along its principal axes (the axes of its second moments).
The chosen level makes (ln(major / catalogued major))^2 + (ln(minor / catalogued minor))^2
smallest over the levels LEVEL_STEP apart. Where the pictures end before the Cloud reaches its
catalogued size, that is the lowest level whose region still closes inside them.
"""

import math

import contourpy
import numpy as np
from scipy import ndimage
from shapely.geometry import Point, Polygon

STAR_FILTER_DEG = 0.3
SMOOTH_DEG = 0.25
# Within two smoothing widths of the pictures' edge the dark outside lowers the smoothed light.
EDGE_MARGIN_DEG = 2 * SMOOTH_DEG
LEVEL_STEP = 0.1
SIMPLIFY_DEG = 0.08
SEED_STEP_DEG = 0.5
SEED_CLEARANCE_DEG = 0.6


def light(mosaic, foreground):
    """The smoothed light of the mosaic; foreground is a list of (xi, eta, radius) in degrees."""
    grid = mosaic.grid.copy()
    covered = ~np.isnan(grid)
    xi, eta = np.meshgrid(mosaic.axis, mosaic.axis)
    for x, y, radius in foreground:
        distance = np.hypot(xi - x, eta - y)
        ring = covered & (distance > radius) & (distance <= 1.5 * radius)
        grid[covered & (distance <= radius)] = np.median(grid[ring])
    grid[~covered] = 0.0
    size = int(round(STAR_FILTER_DEG / mosaic.step)) | 1
    return ndimage.gaussian_filter(ndimage.median_filter(grid, size=size),
                                   SMOOTH_DEG / mosaic.step), covered


class Region:
    def __init__(self, mask, mosaic):
        rows, columns = np.nonzero(mask)
        points = np.stack([mosaic.axis[columns], mosaic.axis[rows]])
        self.mask = mask
        self.area = mask.sum() * mosaic.step ** 2
        self.centroid = points.mean(axis=1)
        _, vectors = np.linalg.eigh(np.cov(points))
        major, minor = vectors[:, 1], vectors[:, 0]
        along = major @ points
        across = minor @ points
        self.major = along.max() - along.min() + mosaic.step
        self.minor = across.max() - across.min() + mosaic.step
        self.position_angle = math.degrees(math.atan2(major[0], major[1])) % 180.0


def region_at(level, glow, mosaic, centre_index, clear):
    labels, _ = ndimage.label(glow >= level)
    label = labels[centre_index]
    if label == 0:
        return None
    mask = ndimage.binary_fill_holes(labels == label)
    if (mask & ~clear).any():
        return None
    return Region(mask, mosaic)


def mismatch(region, size):
    return math.log(region.major / size[0]) ** 2 + math.log(region.minor / size[1]) ** 2


def best_level(glow, covered, mosaic, size):
    """(level, region) of the best-matching closed region; size = catalogued (major, minor)."""
    centre_index = (int(np.argmin(np.abs(mosaic.axis))),) * 2
    clear = ndimage.distance_transform_edt(covered) * mosaic.step >= EDGE_MARGIN_DEG
    best = None
    for level in np.arange(LEVEL_STEP, glow.max(), LEVEL_STEP):
        region = region_at(level, glow, mosaic, centre_index, clear)
        if region is None:
            continue
        if best is None or mismatch(region, size) < mismatch(best[1], size):
            best = (round(float(level), 6), region)
        if region.major < size[0] / 2:
            break  # higher levels only shrink the region further from the catalogued size
    if best is None:
        raise SystemExit("no isophote closes around the catalogued centre inside the pictures")
    return best


def outline(glow, mosaic, level, region):
    """The isophote of the region as a simplified shapely Polygon in the tangent plane."""
    inside = np.where(region.mask, np.maximum(glow, level + 1e-6), np.minimum(glow, level - 1e-6))
    lines = contourpy.contour_generator(x=mosaic.axis, y=mosaic.axis, z=inside).lines(level)
    if len(lines) != 1:
        raise SystemExit("the isophote is %d lines, not one" % len(lines))
    return Polygon(lines[0]).simplify(SIMPLIFY_DEG, preserve_topology=True)


def seeds(polygon):
    """Grid points SEED_STEP_DEG apart (the tangent point among them) at least
    SEED_CLEARANCE_DEG inside the outline."""
    inner = polygon.buffer(-SEED_CLEARANCE_DEG)
    left, bottom, right, top = polygon.bounds
    chosen = []
    for y in np.arange(math.floor(bottom / SEED_STEP_DEG), math.ceil(top / SEED_STEP_DEG) + 1):
        for x in np.arange(math.floor(left / SEED_STEP_DEG), math.ceil(right / SEED_STEP_DEG) + 1):
            point = (x * SEED_STEP_DEG, y * SEED_STEP_DEG)
            if inner.contains(Point(point)):
                chosen.append(point)
    if not chosen:
        raise SystemExit("no seed fits inside the outline")
    return chosen
