#!/usr/bin/env python3
"""Writes a small binary catalog for the lookup tests.

Usage: mkmo.py OUTPUT [KEY VALUE]...

KEY and VALUE take Python backslash escapes: \\0 separates the singular
and plural msgid of a key and the plural forms of a value, \\x04 ends a
context, \\n is a newline.  The catalog is little-endian, revision 0,
without a hash table; the entries are sorted by key.
"""
import struct
import sys


def decode(text):
    return text.encode("utf-8").decode("unicode_escape").encode("latin-1")


def main():
    out = sys.argv[1]
    args = sys.argv[2:]
    if len(args) % 2:
        sys.exit("mkmo.py: a KEY without its VALUE")
    pairs = sorted((decode(args[i]), decode(args[i + 1])) for i in range(0, len(args), 2))
    n = len(pairs)
    header = 7 * 4
    key_table = header
    value_table = key_table + 8 * n
    hash_table = value_table + 8 * n
    pos = hash_table
    keys, values, blobs = [], [], []
    for k, _ in pairs:
        keys.append((len(k), pos))
        blobs.append(k + b"\0")
        pos += len(k) + 1
    for _, v in pairs:
        values.append((len(v), pos))
        blobs.append(v + b"\0")
        pos += len(v) + 1
    data = struct.pack("<7I", 0x950412DE, 0, n, key_table, value_table, 0, hash_table)
    for length, offset in keys + values:
        data += struct.pack("<2I", length, offset)
    data += b"".join(blobs)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
