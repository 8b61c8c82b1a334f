#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the hand-made seeds of fuzz/corpus/: small sound levels, each fault a loader must
refuse, and key scripts. Shipped levels and the loader tests' cases are copied in beside them.
Run it from anywhere: python3 fuzz/make_seeds.py"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SOLID, AIR, SPAWN, EXIT, COIN, LIFE, CHECKPOINT = 40, 99, 0, 1, 8, 10, 12


def level(w, h, layers, cells):
    """cells: (back kind, back layer, front kind or None, front layer), row by row."""
    out = struct.pack("<iii", w, h, len(layers))
    for ground, autoon in layers:
        out += bytes([ground, autoon])
    for back, back_layer, front, front_layer in cells:
        out += struct.pack("<Bi", back, back_layer)
        out += b"\0" if front is None else struct.pack("<BBi", 1, front, front_layer)
    return out


def room():
    """A walled room: spawn, coins, a life, a checkpoint, hazards, a switch with its blocks on
    layer 1 (switching itself back on), a pit and the exit."""
    w, h = 26, 12
    fronts = {(2, 8): SPAWN, (6, 9): COIN, (7, 9): COIN, (8, 9): COIN, (10, 9): LIFE,
              (12, 9): CHECKPOINT, (14, 10): 13, (15, 10): 17, (17, 9): 29, (23, 9): EXIT}
    cells = []
    for row in range(h):
        for col in range(w):
            wall = row in (0, h - 1) or col in (0, w - 1) or (row == 10 and col not in (19, 20))
            back = SOLID if wall else AIR
            layer = 0
            if col == 21 and row in (8, 9):
                back, layer = 34, 1
            front = fronts.get((col, row))
            cells.append((back, layer, front, 1 if front == 29 else 0))
    return level(w, h, [(1, 0), (0, 1)], cells)


def example():
    return level(1, 1, [(1, 0)], [(40, 0, SPAWN, 0)])


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


def main():
    good = room()
    header = struct.pack("<iii", 1, 1, 1) + b"\1\0"
    refused = {
        "empty": b"",
        "header-cut": good[:11],
        "layers-cut": struct.pack("<iii", 1, 1, 3) + b"\1\0",
        "no-layers": struct.pack("<iii", 1, 1, 0) + struct.pack("<Bi", 40, 0) + b"\0",
        "negative-layers": struct.pack("<iii", 1, 1, -1),
        "zero-width": struct.pack("<iii", 0, 1, 1) + b"\1\0",
        "negative-height": struct.pack("<iii", 1, -5, 1) + b"\1\0",
        "huge-map": struct.pack("<iii", 0x7FFFFFFF, 0x7FFFFFFF, 1) + b"\1\0",
        "wide-map": struct.pack("<iii", 4097, 1, 1) + b"\1\0",
        "back-layer-out": header + struct.pack("<Bi", 40, 1) + b"\0",
        "back-layer-negative": header + struct.pack("<Bi", 40, -1) + b"\0",
        "front-layer-out": header + struct.pack("<BiBBi", 40, 0, 1, 0, 7),
        "cells-cut": good[: len(good) - 3],
        "front-cut": header + struct.pack("<BiBB", 40, 0, 1, 0),
        # The rest of the loader tests' table (tests/unit/level_file_test.cpp).
        "second-cell-missing": struct.pack("<iii", 2, 1, 1) + b"\1\0" + struct.pack("<BiBBi", 40, 0, 1, 0, 0),
        "many-layers-announced": struct.pack("<iii", 1, 1, 2000000000),
        "too-many-cells": struct.pack("<iii", 4096, 1025, 1) + b"\1\0",
        "no-spawn-marker": header + struct.pack("<BiBBi", 40, 0, 1, COIN, 0),
        "spawn-only-in-back": header + struct.pack("<Bi", SPAWN, 0) + b"\0",
    }
    write("level_file", "example.dat", example())
    write("level_file", "room.dat", good)
    write("level_file", "front-flag-255.dat", header + struct.pack("<BiBBi", 40, 0, 255, 0, 0))
    write("level_file", "trailing-bytes.dat", example() + b"after the last cell")
    for name, data in refused.items():
        write("level_file", "refused-" + name + ".dat", data)

    scripts = {
        "walk": b"0 R\n",
        "jumps": b"0 R\n40 U\n44 U\n90 D\n120 L\n150 UU\n200 R\n",
        "busy": b"".join(b"%d %s\n" % (p, k) for p, k in
                         zip(range(0, 300, 7), [b"R", b"U", b"UU", b"D", b"L", b"RD", b"LU"] * 9)),
        "none": b"",
    }
    for name, script in scripts.items():
        write("game", "room-" + name, good + b"\nKEYS\n" + script)
    write("game", "example-walk", example() + b"\nKEYS\n0 R\n10 U\n")
    write("game", "refused-level", refused["cells-cut"] + b"\nKEYS\n0 R\n")
    write("game", "refused-keys", good + b"\nKEYS\n0 X\n")

    tiled_seeds()


def tiled_map(back=b"[100, 100]", properties=b"[]", tilesets=b'[{"firstgid": 1, "name": "wander"}]',
              width=b"2"):
    """A Tiled map of 2 x 1 cells: a spawn marker on air."""
    return (b'{"orientation": "orthogonal", "tilewidth": 8, "tileheight": 8, "width": ' + width +
            b', "height": 1, "infinite": false,\n "tilesets": ' + tilesets + b',\n'
            b' "layers": [{"type": "group", "name": "layer 0", "properties": ' + properties +
            b', "layers": [\n  {"type": "tilelayer", "name": "back", "width": 2, "height": 1,'
            b' "data": ' + back + b'},\n  {"type": "tilelayer", "name": "front", "width": 2,'
            b' "height": 1, "data": [1, 0]}]}]}\n')


def tiled_seeds():
    """Sound maps and the faults that crashed or fooled the reader once: nesting 100,000 deep in
    a layer's data and 5,000 deep in a property, a number beyond a double, a tileset read from a
    device, a tileset whose root tag is 100 kB."""
    nested = lambda n: b"[" * n + b"]" * n
    source = lambda name: b'[{"firstgid": 1, "source": "' + name + b'"}]'
    long_root = (b'<?xml version="1.0" encoding="UTF-8"?>\n<tileset version="1.8"' +
                 b' a="b"' * 17000 + b' name="wander" tilewidth="8" tileheight="8">\n</tileset>\n')
    seeds = {
        "embedded-tileset.tmj": tiled_map(),
        "tileset-beside.tmj": tiled_map(tilesets=source(b"wander.tsx")),
        "properties.tmj": tiled_map(properties=b'[{"name": "ground", "type": "int", "value": 3},'
                                    b' {"name": "auto-on", "type": "int", "value": 50}]'),
        "base64-zlib.tmj": tiled_map(back=b'"eJxLYWBgSAFiAAS4AMk=", "encoding": "base64",'
                                     b' "compression": "zlib"'),
        "regression-deep-data.tmj": tiled_map(back=b"[" + nested(100000) + b", 100]"),
        "regression-deep-property.tmj": tiled_map(
            properties=b'[{"name": "notes", "value": ' + nested(5000) + b"}]"),
        "regression-huge-number.tmj": tiled_map(width=b"1e400"),
        "regression-device-tileset.tmj": tiled_map(tilesets=source(b"/dev/zero")),
        "regression-long-root-tag": tiled_map(tilesets=source(b"wander.tsx")) + b"\nTILESET\n" +
                                    long_root,
    }
    for name, data in seeds.items():
        write("tiled_map", name, data)


if __name__ == "__main__":
    main()
