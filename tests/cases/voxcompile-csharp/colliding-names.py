#!/usr/bin/env python3
"""Prints a PO catalog (UTF-8, header first, msgids in order) whose msgids
are all the two-character names that share the .resources name hash of
"aa": a flood of colliding names for the .resources reader."""
import sys


def printable(unit):
    return 0x20 <= unit < 0xD800 and not 0x7F <= unit < 0xA0


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def name_hash(units):
    h = 5381
    for unit in units:
        h = ((h * 33) & 0xFFFFFFFF) ^ unit
    return h


target = name_hash([0x61, 0x61])
out = ['msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n']
for first in range(0x20, 0xD800):
    second = ((((5381 * 33) ^ first) * 33) & 0xFFFFFFFF) ^ target
    if printable(first) and printable(second):
        assert name_hash([first, second]) == target
        out.append("msgid %s\nmsgstr %s\n" % (quote(chr(first) + chr(second)), quote(str(len(out)))))
sys.stdout.buffer.write("\n".join(out).encode("utf-8"))
