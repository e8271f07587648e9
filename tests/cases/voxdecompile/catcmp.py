#!/usr/bin/env python3
"""Compares catalogs by what they translate, in key order.

  catcmp.py po SOURCE.po DECOMPILED.po
      SOURCE reduced as the compiler reduces it (fuzzy entries other than
      the header, untranslated and obsolete entries dropped; comments,
      flags and previous msgids ignored) must give the same entries as
      DECOMPILED: context, msgid, plural msgid and every translation form.
  catcmp.py mo A.mo B.mo
      both binary catalogs must hold the same keys with the same
      translations (system-dependent strings with their segment names).

Prints the number of entries compared; on a difference prints the first
differing key and exits with 1."""
import struct
import sys

ESCAPES = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11,
           "\\": 0x5C, '"': 0x22, "'": 0x27, "?": 0x3F}


def unquote(text):
    """The bytes of a quoted PO string (latin-1 text standing for bytes)."""
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError("not a string: " + text)
    body = text[1:-1]
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(ord(c))
            i += 1
            continue
        n = body[i + 1]
        if n in ESCAPES:
            out.append(ESCAPES[n])
            i += 2
        elif n == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        elif n in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        else:
            raise ValueError("unknown escape in " + text)
    return bytes(out)


def read_po(name):
    """The entries of a PO file: a list of dicts."""
    entries = []
    cur = None
    field = None

    def start_entry():
        nonlocal cur
        if cur is None or cur["msgstr"]:
            if cur is not None:
                entries.append(cur)
            cur = {"flags": set(), "obsolete": False, "msgstr": {}}

    with open(name, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    for line in lines:
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].lstrip(" ")
            if line.startswith("|"):
                continue
        elif line.startswith("#"):
            start_entry()
            if line.startswith("#,"):
                cur["flags"].update(w.strip() for w in line[2:].split(","))
            continue
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith('"'):
            value = unquote(line)
            if isinstance(field, tuple):
                cur["msgstr"][field[1]] += value
            else:
                cur[field] += value
            continue
        keyword, _, rest = line.partition(" ")
        if keyword in ("msgctxt", "msgid"):
            start_entry()
        cur["obsolete"] = cur["obsolete"] or obsolete
        if keyword.startswith("msgstr"):
            index = int(keyword[7:-1]) if keyword.startswith("msgstr[") else 0
            field = ("msgstr", index)
            cur["msgstr"][index] = unquote(rest)
        else:
            field = keyword
            cur[keyword] = unquote(rest)
    if cur is not None and cur["msgstr"]:
        entries.append(cur)
    return entries


def po_table(entries, reduce):
    table = {}
    for e in entries:
        forms = [e["msgstr"][k] for k in sorted(e["msgstr"])]
        is_header = "msgctxt" not in e and e["msgid"] == b""
        if reduce and (e["obsolete"] or forms[0] == b""
                       or ("fuzzy" in e["flags"] and not is_header)):
            continue
        key = (e.get("msgctxt"), e["msgid"])
        table[key] = (e.get("msgid_plural"), forms)
    return table


def mo_table(name):
    with open(name, "rb") as f:
        data = f.read()
    order = "<" if struct.unpack("<I", data[:4])[0] == 0x950412DE else ">"

    def word(offset):
        return struct.unpack(order + "I", data[offset:offset + 4])[0]

    def string(offset):
        length, pos = word(offset), word(offset + 4)
        return data[pos:pos + length]

    table = {}
    revision, n, keys, translations = word(4), word(8), word(12), word(16)
    for i in range(n):
        table[string(keys + 8 * i)] = string(translations + 8 * i)
    if revision & 0xFFFF:
        nseg, segs, k, sys_keys, sys_translations = (word(28 + 4 * j) for j in range(5))
        names = [string(segs + 8 * j).rstrip(b"\0") for j in range(nseg)]

        def sysdep(offset):
            text, out, pair = word(offset), b"", offset + 4
            while True:
                length, seg = word(pair), word(pair + 4)
                out += data[text:text + length]
                text += length
                pair += 8
                if seg == 0xFFFFFFFF:
                    return out.rstrip(b"\0")
                out += b"<" + names[seg] + b">"

        for i in range(k):
            table[sysdep(word(sys_keys + 4 * i))] = sysdep(word(sys_translations + 4 * i))
    return table


def compare(a, b):
    for key in sorted(set(a) | set(b), key=repr):
        if a.get(key) != b.get(key):
            print("first difference at %r:\n  %r\n  %r" % (key, a.get(key), b.get(key)))
            return 1
    print("%d entries" % len(a))
    return 0


def main():
    mode, first, second = sys.argv[1:4]
    if mode == "po":
        return compare(po_table(read_po(first), True), po_table(read_po(second), False))
    return compare(mo_table(first), mo_table(second))


if __name__ == "__main__":
    sys.exit(main())
