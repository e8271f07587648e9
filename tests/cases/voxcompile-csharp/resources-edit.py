#!/usr/bin/env python3
"""Damages a .NET .resources file, for the cases of hostile files:
  resources-edit.py IN OUT EDIT...

The resources are numbered in the order of the file's hash table, the
order in which readers go through them.  An EDIT is one of
  truncate:N          keeps the first N bytes (applied last)
  count:N             the number of resources in the header
  hashes:N            every resource's hash
  hash:I:N            the hash of resource I
  name-position:I:N   the offset of resource I's name in the name section
  name-length:I:N     the byte length before resource I's name (one byte)
  data-offset:I:N     the offset of resource I's value in the data section
  type-code:I:N       the type code before resource I's value (one byte)
  value-length:I:N    the length of resource I's string value (one byte)
  rename:I:TEXT       resource I's name becomes TEXT, of the same length,
                      with the hash that goes with it
  overlap             the data section becomes a pattern of period 4 in
                      which resource I's value, at offset 4 * I, is a
                      string of 65535 bytes that runs over the next ones
Numbers are decimal or 0x hex; 32-bit fields take negative numbers too."""
import struct
import sys


def read7(data, pos):
    value = shift = 0
    while True:
        b = data[pos]
        pos += 1
        value |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return value, pos


def name_hash(name):
    h = 5381
    encoded = name.encode("utf-16-le")
    for unit in struct.unpack("<%dH" % (len(encoded) // 2), encoded):
        h = (((h << 5) + h) & 0xFFFFFFFF) ^ unit
    return h - (1 << 32) if h >= 1 << 31 else h


def layout(data):
    """The positions of the header fields and of each resource's parts."""
    pos = 8
    (manager_length,) = struct.unpack_from("<i", data, pos)
    pos += 4 + manager_length + 4
    count_at = pos
    (count, types) = struct.unpack_from("<ii", data, pos)
    pos += 8
    for _ in range(types):
        length, pos = read7(data, pos)
        pos += length
    pos = (pos + 7) & ~7
    hashes_at = pos
    positions_at = pos + 4 * count
    (data_section,) = struct.unpack_from("<i", data, positions_at + 4 * count)
    name_section = positions_at + 4 * count + 4
    resources = []
    for i in range(count):
        (name_position,) = struct.unpack_from("<i", data, positions_at + 4 * i)
        name_at = name_section + name_position
        length, text_at = read7(data, name_at)
        offset_at = text_at + length
        (offset,) = struct.unpack_from("<i", data, offset_at)
        value_at = data_section + offset
        resources.append({"hash": hashes_at + 4 * i, "position": positions_at + 4 * i,
                          "name": name_at, "text": text_at, "text_length": length,
                          "offset": offset_at, "value": value_at})
    return count_at, data_section, resources


def main():
    data = bytearray(open(sys.argv[1], "rb").read())
    count_at, data_section, resources = layout(data)
    truncate = None
    for edit in sys.argv[3:]:
        kind, _, rest = edit.partition(":")
        if kind == "truncate":
            truncate = int(rest, 0)
        elif kind == "overlap":
            for i, r in enumerate(resources):
                struct.pack_into("<i", data, r["offset"], 4 * i)
            del data[data_section:]
            data += b"\x01\xff\xff\x03" * (len(resources) + 65535 // 4 + 2)
        elif kind == "count":
            struct.pack_into("<i", data, count_at, int(rest, 0))
        elif kind == "hashes":
            for r in resources:
                struct.pack_into("<i", data, r["hash"], int(rest, 0))
        elif kind == "rename":
            index, _, text = rest.partition(":")
            r = resources[int(index)]
            encoded = text.encode("utf-16-le")
            if len(encoded) != r["text_length"]:
                raise SystemExit("rename: the new name must have the old one's length")
            data[r["text"]:r["text"] + len(encoded)] = encoded
            struct.pack_into("<i", data, r["hash"], name_hash(text))
        else:
            index, _, number = rest.partition(":")
            r = resources[int(index)]
            n = int(number, 0)
            if kind == "hash":
                struct.pack_into("<i", data, r["hash"], n)
            elif kind == "name-position":
                struct.pack_into("<i", data, r["position"], n)
            elif kind == "name-length":
                data[r["name"]] = n
            elif kind == "data-offset":
                struct.pack_into("<i", data, r["offset"], n)
            elif kind == "type-code":
                data[r["value"]] = n
            elif kind == "value-length":
                data[r["value"] + 1] = n
            else:
                raise SystemExit("unknown edit " + edit)
    if truncate is not None:
        del data[truncate:]
    open(sys.argv[2], "wb").write(data)


main()
