"""Encodes pictures as ETC2, the compressed texture format that every phone's OpenGL ES 3 reads.

Colour blocks use the two modes that ETC2 shares with its predecessor (two halves, each a base colour with one table
of brightness steps), searched exhaustively per half; alpha uses EAC. Blocks are 4×4 pixels; a picture whose sides are
not multiples of 4 is padded with its edge pixels.
"""
import numpy as np

# Brightness steps of the colour modes: index 0 adds the small step, 1 the large one, 2 and 3 subtract them.
COLOUR_TABLES = np.array([[2, 8], [5, 17], [9, 29], [13, 42], [18, 60], [24, 80], [33, 106], [47, 183]])
COLOUR_STEPS = np.stack([COLOUR_TABLES[:, 0], COLOUR_TABLES[:, 1], -COLOUR_TABLES[:, 0], -COLOUR_TABLES[:, 1]], 1)

ALPHA_TABLES = np.array([
    [-3, -6, -9, -15, 2, 5, 8, 14], [-3, -7, -10, -13, 2, 6, 9, 12], [-2, -5, -8, -13, 1, 4, 7, 12],
    [-2, -4, -6, -13, 1, 3, 5, 12], [-3, -6, -8, -12, 2, 5, 7, 11], [-3, -7, -9, -11, 2, 6, 8, 10],
    [-4, -7, -8, -11, 3, 6, 7, 10], [-3, -5, -8, -11, 2, 4, 7, 10], [-2, -6, -8, -10, 1, 5, 7, 9],
    [-2, -5, -8, -10, 1, 4, 7, 9], [-2, -4, -8, -10, 1, 3, 7, 9], [-2, -5, -7, -10, 1, 4, 6, 9],
    [-3, -4, -7, -10, 2, 3, 6, 9], [-1, -2, -3, -10, 0, 1, 2, 9], [-4, -6, -8, -9, 3, 5, 7, 8],
    [-3, -5, -7, -9, 2, 4, 6, 8]])

# The pixels of each half of a block, as (row, column): side by side, then one above the other.
HALVES = {
    False: ([(y, x) for x in range(2) for y in range(4)], [(y, x) for x in range(2, 4) for y in range(4)]),
    True: ([(y, x) for y in range(2) for x in range(4)], [(y, x) for y in range(2, 4) for x in range(4)]),
}
CHUNK = 4096  # Blocks searched at once: enough for numpy to pay, little enough to fit in memory.


def blocks_of(pixels):
    """(rows, columns, channels) → (blocks, 4, 4, channels), padded with the edge pixels."""
    height, width = pixels.shape[:2]
    padded = np.pad(pixels, ((0, -height % 4), (0, -width % 4), (0, 0)), mode='edge')
    rows, columns = padded.shape[0] // 4, padded.shape[1] // 4
    return padded.reshape(rows, 4, columns, 4, -1).swapaxes(1, 2).reshape(rows * columns, 4, 4, -1)


def expand(value, bits):
    return (value << (8 - bits)) | (value >> (2 * bits - 8))


def best_steps(half, base):
    """For a half (n, 8, 3) and its base colour (n, 3): the error, table and each pixel's step index of the best table."""
    candidates = np.clip(base[:, None, None, :] + COLOUR_STEPS[None, :, :, None], 0, 255)  # (n, table, step, rgb)
    errors = ((half[:, None, :, None, :] - candidates[:, :, None, :, :]) ** 2).sum(-1)  # (n, table, pixel, step)
    steps = errors.argmin(-1)
    table_errors = errors.min(-1).sum(-1)
    table = table_errors.argmin(-1)
    chosen = np.arange(len(half))
    return table_errors[chosen, table], table, steps[chosen, table]


def encode_colour_chunk(blocks):
    """(n, 4, 4, 3) integers → n 64-bit colour blocks."""
    count = len(blocks)
    best_error = np.full(count, np.inf)
    best_words = np.zeros(count, dtype=np.uint64)
    for flip in (False, True):
        halves = [np.stack([blocks[:, y, x] for y, x in pixels], 1).astype(np.int32) for pixels in HALVES[flip]]
        means = [half.mean(1) for half in halves]
        for differential in (False, True):
            bits = 5 if differential else 4
            quantised = [np.clip(np.rint(mean * ((1 << bits) - 1) / 255), 0, (1 << bits) - 1).astype(np.int64)
                         for mean in means]
            allowed = np.ones(count, dtype=bool)
            if differential:
                difference = quantised[1] - quantised[0]
                allowed = ((difference >= -4) & (difference <= 3)).all(1)
            found = [best_steps(half, expand(q, bits)) for half, q in zip(halves, quantised)]
            error = np.where(allowed, found[0][0] + found[1][0], np.inf)
            better = error < best_error
            if not better.any():
                continue
            words = pack_colour(quantised, found, flip, differential, HALVES[flip])
            best_error = np.where(better, error, best_error)
            best_words = np.where(better, words, best_words)
    return best_words


def pack_colour(quantised, found, flip, differential, halves):
    """Each half's base colour, table and steps, in the bits of a block."""
    word = np.zeros(len(quantised[0]), dtype=np.uint64)
    for channel in range(3):
        first = quantised[0][:, channel].astype(np.uint64)
        if differential:
            delta = ((quantised[1][:, channel] - quantised[0][:, channel]) & 7).astype(np.uint64)
            word |= (first << np.uint64(59 - 8 * channel)) | (delta << np.uint64(56 - 8 * channel))
        else:
            second = quantised[1][:, channel].astype(np.uint64)
            word |= (first << np.uint64(60 - 8 * channel)) | (second << np.uint64(56 - 8 * channel))
    word |= found[0][1].astype(np.uint64) << np.uint64(37)
    word |= found[1][1].astype(np.uint64) << np.uint64(34)
    word |= np.uint64(int(differential)) << np.uint64(33)
    word |= np.uint64(int(flip)) << np.uint64(32)
    for half, (_, _, steps) in zip(halves, found):
        for place, (y, x) in enumerate(half):
            index = np.uint64(x * 4 + y)
            step = steps[:, place].astype(np.uint64)
            word |= (step >> np.uint64(1)) << (index + np.uint64(16))
            word |= (step & np.uint64(1)) << index
    return word


def encode_alpha_chunk(alpha):
    """(n, 4, 4) integers → n 64-bit EAC blocks."""
    values = alpha.transpose(0, 2, 1).reshape(len(alpha), 16).astype(np.int32)  # Column by column, as EAC orders them.
    low, high = values.min(1), values.max(1)
    base = (low + high + 1) // 2
    spans = ALPHA_TABLES.max(1) - ALPHA_TABLES.min(1)
    best_error = np.full(len(values), np.inf)
    best = (np.zeros(len(values), np.int64),) * 3 + (np.zeros((len(values), 16), np.int64),)
    for table in range(len(ALPHA_TABLES)):
        guess = np.rint((high - low) / spans[table]).astype(np.int64)
        for multiplier in (guess - 1, guess, guess + 1):
            multiplier = np.clip(multiplier, 1, 15)
            levels = np.clip(base[:, None] + ALPHA_TABLES[table][None, :] * multiplier[:, None], 0, 255)
            errors = (values[:, :, None] - levels[:, None, :]) ** 2
            indices = errors.argmin(-1)
            error = errors.min(-1).sum(-1)
            better = error < best_error
            best_error = np.where(better, error, best_error)
            best = (np.where(better, base, best[0]), np.where(better, multiplier, best[1]),
                    np.where(better, table, best[2]), np.where(better[:, None], indices, best[3]))
    word = (best[0].astype(np.uint64) << np.uint64(56)) | (best[1].astype(np.uint64) << np.uint64(52))
    word |= best[2].astype(np.uint64) << np.uint64(48)
    for place in range(16):
        word |= best[3][:, place].astype(np.uint64) << np.uint64(45 - 3 * place)
    return word


def encode(pixels):
    """(rows, columns, 3 or 4) bytes → the picture's ETC2 blocks, with EAC alpha first in each block when it has one."""
    blocks = blocks_of(pixels)
    words = []
    for first in range(0, len(blocks), CHUNK):
        chunk = blocks[first:first + CHUNK]
        colour = encode_colour_chunk(chunk[..., :3])
        if pixels.shape[2] == 4:
            words.append(np.stack([encode_alpha_chunk(chunk[..., 3]), colour], 1).reshape(-1))
        else:
            words.append(colour)
    return np.concatenate(words).astype('>u8').tobytes()
