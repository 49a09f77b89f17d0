#!/usr/bin/env python3
"""Independent reference implementation of the Quarnel data file (.dat).

A .dat file holds the plain form  "ZORBAV" + ten 0xFF + memory image,
passed through the byte-elimination compressor implemented here.
It exists to cross-check the C++ reader and writer; it is written for
clarity, not speed, and uses the standard library only.

Usage:
    datfile.py selftest
    datfile.py write <image.bin> <out.dat>
    datfile.py read <in.dat> <out.bin> [--size 16384]
    datfile.py sample <out.bin> [--size 16384] [--seed N]
"""

import argparse
import random
import sys

SIGNATURE = b"ZORBAV"
HEADER = SIGNATURE + b"\xff" * 10
IMAGE_SIZES = (16384, 8192)

MAX_PASSES = 255
FORCE_ACCEPT_COUNT = 1100   # a pass removing this many bytes is kept even if it grows the data
MAX_24BIT = 0xFFFFFF


# ---------------------------------------------------------------------------
# Compressor
# ---------------------------------------------------------------------------

def _put24(value):
    if not 0 <= value <= MAX_24BIT:
        raise OverflowError("value does not fit in 24 bits: %d" % value)
    return bytes(((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF))


def _get24(data, index):
    return (data[index] << 16) | (data[index + 1] << 8) | data[index + 2]


def _most_frequent(data):
    """Return (value, count); on a tie the higher byte value wins."""
    counts = [0] * 256
    for byte in data:
        counts[byte] += 1
    best = 0
    for value in range(256):
        if counts[value] >= counts[best]:
            best = value
    return best, counts[best]


def eliminate_pass(data):
    """One pass. Returns the new block, or None when the pass does not pay."""
    size = len(data)
    removed, count = _most_frequent(data)

    controls = bytearray()
    literals = bytearray()
    mask = 0
    g = 0            # position within the current group
    consumed = 0     # occurrences of `removed` taken so far
    index = 0

    while index < size and consumed < count:
        byte = data[index]
        index += 1
        if byte == removed:
            consumed += 1
            if g >= 7:
                # Long group closed by an occurrence: 0x80 + literals beyond seven.
                controls.append(0x80 + (g - 7))
                mask = 0
                g = 0
                continue
            mask |= 1 << (6 - g)
        else:
            literals.append(byte)

        if g == 6 and mask:
            controls.append(mask)
            mask = 0
            g = 0
        elif g == 133:
            # 134 literals and no occurrence.
            controls.append(0xFF)
            g = 0
        else:
            g += 1

    if mask:
        controls.append(mask)
    literals += data[index:]

    c_len = 4 + len(controls)
    block_len = 3 + c_len + len(literals)
    if block_len > size + 1 and count < FORCE_ACCEPT_COUNT:
        return None
    return _put24(c_len) + bytes((removed,)) + _put24(count) + bytes(controls) + bytes(literals)


def restore_pass(block):
    """Undo one pass. Raises ValueError when the block is not well formed."""
    if len(block) < 7:
        raise ValueError("block shorter than its 7-byte head")
    c_len = _get24(block, 0)
    removed = block[3]
    count = _get24(block, 4)
    if c_len < 4 or 3 + c_len > len(block):
        raise ValueError("control length %d out of range" % c_len)

    control_end = 3 + c_len
    ci = 7                  # next control byte
    li = control_end        # next literal
    out = bytearray()
    written = 0

    def take_literals(how_many):
        nonlocal li
        if li + how_many > len(block):
            raise ValueError("literals run past the end of the block")
        out.extend(block[li:li + how_many])
        li += how_many

    while written < count:
        if ci >= control_end:
            raise ValueError("control bytes exhausted before %d occurrences" % count)
        c = block[ci]
        ci += 1
        if c >= 0x80:
            take_literals(c - 0x80 + 7)
            if c != 0xFF:
                out.append(removed)
                written += 1
        elif c == 0:
            raise ValueError("mask byte 0x00")
        else:
            for bit in range(6, -1, -1):
                if written >= count:
                    break
                if c & (1 << bit):
                    out.append(removed)
                    written += 1
                else:
                    take_literals(1)

    if ci != control_end:
        raise ValueError("%d unused control bytes" % (control_end - ci))
    out.extend(block[li:])
    return bytes(out)


def encode(data):
    """Compress `data` (at least one byte) into its stored form."""
    data = bytes(data)
    if not data:
        raise ValueError("cannot encode empty data")
    passes = 0
    while True:
        block = eliminate_pass(data)
        if block is None:
            break
        if passes == MAX_PASSES:
            raise OverflowError("more than %d passes" % MAX_PASSES)
        data = block
        passes += 1
    return data + bytes((passes,))


def decode(stored):
    """Inverse of encode(). Raises ValueError on malformed input."""
    stored = bytes(stored)
    if len(stored) < 2:
        raise ValueError("stored form too short")
    data = stored[:-1]
    for _ in range(stored[-1]):
        data = restore_pass(data)
    return data


# ---------------------------------------------------------------------------
# Data file
# ---------------------------------------------------------------------------

def write_image(image):
    """Return the .dat file content for a raw memory image."""
    return encode(HEADER + bytes(image))


def read_image(stored, image_size=16384):
    """Return the memory image held in .dat content; ValueError if not a data file."""
    plain = decode(stored)
    if len(plain) != len(HEADER) + image_size:
        raise ValueError("decoded length %d, expected %d" % (len(plain), len(HEADER) + image_size))
    if plain[:len(SIGNATURE)] != SIGNATURE:
        raise ValueError("signature missing")
    # Bytes 6-15 are deliberately not examined.
    return plain[len(HEADER):]


def sample_image(size=16384, seed=1):
    """A varied image: mostly 0xFF, some channel-like records, names and settings."""
    rng = random.Random(seed)
    image = bytearray(b"\xff" * size)

    def bcd(value, digits=8):
        text = "%0*d" % (digits, value)
        return bytes(int(text[i:i + 2], 16) for i in range(0, digits, 2))

    channels = 256 if size >= 16384 else 128
    record_base = 0x1000
    name_base = 0x0010
    for ch in range(channels):
        if rng.random() < 0.6:
            continue            # leave the slot empty (all 0xFF)
        rx = rng.choice((14400000, 43000000, 46200000)) + rng.randrange(0, 400) * 1250
        rec = bytearray(bcd(rx))
        rec += bcd(rx) if rng.random() < 0.7 else b"\xff" * 4
        rec += rng.choice((b"\xff\xff", b"\x70\x06", b"\x23\x00"))
        rec += rng.choice((b"\xff\xff", b"\x70\x06"))
        rec += bytes((rng.randrange(256), rng.randrange(256), rng.randrange(16), 0x00))
        rec += b"\xff\xff"
        image[record_base + ch * 16:record_base + ch * 16 + 16] = rec[:16]
        name = "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -")
                       for _ in range(rng.randrange(0, 8)))
        image[name_base + ch * 7:name_base + ch * 7 + 7] = name.encode("latin-1").ljust(7, b" ")[:7]

    # A few settings-like bytes scattered over the rest of the image.
    for _ in range(size // 64):
        image[rng.randrange(size)] = rng.randrange(16)
    return bytes(image)


# ---------------------------------------------------------------------------
# Self test
# ---------------------------------------------------------------------------

def _hex(text):
    return bytes.fromhex(text)


def selftest():
    failures = []

    def check(name, condition):
        print("%s  %s" % ("ok  " if condition else "FAIL", name))
        if not condition:
            failures.append(name)

    worked_in = _hex("FF FF FF 41 FF FF FF FF FF FF FF FF FF FF 11 12 13 14 15 16 17 18 FF 42 FF FF")
    worked_out = _hex("00 00 08 FF 00 00 10 77 7F 81 30 41 11 12 13 14 15 16 17 18 42 01")
    check("26-byte example encodes to its 22-byte form", encode(worked_in) == worked_out)
    check("26-byte example decodes back", decode(worked_out) == worked_in)
    check("61 62 63 -> 61 62 63 00", encode(_hex("61 62 63")) == _hex("61 62 63 00"))
    check("sixteen FF", encode(b"\xff" * 16) == _hex("00 00 07 FF 00 00 10 7F 7F 60 01"))
    twenty = eliminate_pass(b"\x33" * 20)
    check("twenty equal bytes give 7F 7F 7E", twenty[7:] == _hex("7F 7F 7E"))
    check("tie removes the higher value", eliminate_pass(b"\x02" * 7 + b"\x01" * 7)[3] == 0x02)

    # Long groups: occurrence after 7 and 133 literals, 134 literals in a row.
    def controls_of(block):
        return block[7:3 + _get24(block, 0)]
    lit = bytes(range(1, 135))
    check("occurrence at position 7 gives 0x80",
          controls_of(eliminate_pass(lit[:7] + b"\x00" * 2000))[0] == 0x80)
    check("occurrence at position 133 gives 0xFE",
          controls_of(eliminate_pass(lit[:133] + b"\x00" * 2000))[0] == 0xFE)
    check("134 literals give 0xFF then a new group",
          controls_of(eliminate_pass(lit + b"\x00" * 2000))[:2] == b"\xff\x7f")

    # Acceptance: one byte longer is kept, two bytes longer only with n >= 1100.
    one_longer = b"\xee" * 7 + bytes(range(1, 9))
    block = eliminate_pass(one_longer)
    check("pass one byte longer is accepted", block is not None and len(block) == len(one_longer) + 1)
    two_longer = b"\xee" * 6 + b"\x01\xee" + bytes(range(2, 9))
    check("pass two bytes longer is refused", eliminate_pass(two_longer) is None)

    def one_per_group(groups):
        # Each group of seven holds one 0xFF, so every occurrence costs a mask byte.
        return bytes(b for i in range(groups) for b in b"\xff" + bytes((i * 6 + j) % 100 for j in range(6)))
    block = eliminate_pass(one_per_group(1100))
    check("pass removing 1100 bytes is kept although longer",
          block is not None and len(block) == 1100 * 7 + 7)
    check("same pass removing 1099 bytes is refused", eliminate_pass(one_per_group(1099)) is None)
    check("forced pass round trips", decode(encode(one_per_group(1100))) == one_per_group(1100))

    # Malformed input is rejected.
    for name, bad in (("empty", b""), ("one byte", b"\x00"), ("truncated", worked_out[:-3] + b"\x01"),
                      ("too many passes", worked_out[:-1] + b"\x02")):
        try:
            decode(bad)
            check("rejects %s input" % name, False)
        except ValueError:
            check("rejects %s input" % name, True)

    # Random round trips, including the data file wrapper.
    rng = random.Random(12345)
    ok = True
    for i in range(300):
        length = rng.randrange(1, 3000)
        alphabet = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 20)))
        data = bytes(rng.choice(alphabet) if rng.random() < 0.8 else rng.randrange(256)
                     for _ in range(length))
        if decode(encode(data)) != data:
            ok = False
            print("  round trip failed for case %d" % i)
    check("300 random round trips", ok)
    for size in IMAGE_SIZES:
        for seed in (1, 2):
            image = sample_image(size, seed)
            stored = write_image(image)
            check("image %d seed %d: %d -> %d bytes, round trip" % (size, seed, size + 16, len(stored)),
                  read_image(stored, size) == image)
        blank = b"\xff" * size
        check("blank image %d round trip" % size, read_image(write_image(blank), size) == blank)
    try:
        read_image(write_image(b"\xff" * 8192), 16384)
        check("wrong image size rejected", False)
    except ValueError:
        check("wrong image size rejected", True)
    try:
        read_image(encode(b"ZORBAX" + b"\xff" * 10 + b"\xff" * 16384))
        check("wrong signature rejected", False)
    except ValueError:
        check("wrong signature rejected", True)

    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


# ---------------------------------------------------------------------------
# Command line
# ---------------------------------------------------------------------------

def main(argv=None):
    parser = argparse.ArgumentParser(description="Reference reader/writer for Quarnel .dat files")
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("selftest", help="run the built-in checks")
    p = sub.add_parser("write", help="raw image -> .dat")
    p.add_argument("image")
    p.add_argument("out")
    p = sub.add_parser("read", help=".dat -> raw image")
    p.add_argument("dat")
    p.add_argument("out")
    p.add_argument("--size", type=int, default=16384, choices=IMAGE_SIZES)
    p = sub.add_parser("sample", help="write a varied raw image")
    p.add_argument("out")
    p.add_argument("--size", type=int, default=16384, choices=IMAGE_SIZES)
    p.add_argument("--seed", type=int, default=1)
    args = parser.parse_args(argv)

    if args.command == "selftest":
        return selftest()
    if args.command == "write":
        with open(args.image, "rb") as f:
            image = f.read()
        if len(image) not in IMAGE_SIZES:
            print("error: image is %d bytes, expected 16384 or 8192" % len(image), file=sys.stderr)
            return 1
        with open(args.out, "wb") as f:
            f.write(write_image(image))
        return 0
    if args.command == "read":
        with open(args.dat, "rb") as f:
            stored = f.read()
        try:
            image = read_image(stored, args.size)
        except ValueError as exc:
            print("error: %s: not a valid data file (%s)" % (args.dat, exc), file=sys.stderr)
            return 1
        with open(args.out, "wb") as f:
            f.write(image)
        return 0
    if args.command == "sample":
        with open(args.out, "wb") as f:
            f.write(sample_image(args.size, args.seed))
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
