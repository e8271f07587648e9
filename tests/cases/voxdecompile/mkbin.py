#!/usr/bin/env python3
"""Writes a binary file from tokens, for hand-made (often malformed) binary
catalogs:  mkbin.py FILE ORDER TOKEN...

ORDER is "le" or "be", the byte order of the words.  A token is a number
(decimal or 0x hex: one 32-bit word), "s:TEXT" (the bytes of TEXT, with the
escapes \\0 \\n \\\\ and \\xHH), "z:N" (N zero bytes) or "rep:N:TOKEN" (TOKEN N
times)."""
import struct
import sys


def text_bytes(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "0":
                out.append(0)
                i += 2
            elif n == "n":
                out.append(10)
                i += 2
            elif n == "\\":
                out.append(0x5C)
                i += 2
            elif n == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 4
            else:
                raise SystemExit("unknown escape in " + text)
        else:
            out.extend(c.encode("utf-8"))
            i += 1
    return bytes(out)


def token_bytes(token, fmt):
    if token.startswith("s:"):
        return text_bytes(token[2:])
    if token.startswith("z:"):
        return bytes(int(token[2:], 0))
    if token.startswith("rep:"):
        _, count, rest = token.split(":", 2)
        return token_bytes(rest, fmt) * int(count, 0)
    return struct.pack(fmt, int(token, 0) & 0xFFFFFFFF)


def main():
    name, order = sys.argv[1], sys.argv[2]
    fmt = {"le": "<I", "be": ">I"}[order]
    data = b"".join(token_bytes(t, fmt) for t in sys.argv[3:])
    with open(name, "wb") as f:
        f.write(data)


main()
