#!/usr/bin/env python3
"""Compiles a catalog with voxcompile and looks up every translated
message through the voxlate and nvoxlate programs, as a shell script
would: each lookup must give the catalog's translation, every plural form
of it for the counts given, converted to the locale's charset.

Usage: lookup_all.py CATALOG LANG ENCODING COUNT:FORM...
  (run with LC_ALL, LANGUAGE and LOCPATH set as the test needs)
Prints "N lookups" on success; each mismatch on a line of its own."""
import os
import re
import subprocess
import sys
import tempfile

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f",
           "v": "\v", "\\": "\\", '"': '"'}


def unquote(s):
    out = []
    i = 0
    while i < len(s):
        c = s[i]
        if c == "\\":
            n = s[i + 1]
            if n in ESCAPES:
                out.append(ESCAPES[n])
                i += 2
                continue
            m = re.match(r"[0-7]{1,3}", s[i + 1:])
            if m:
                out.append(chr(int(m.group(0), 8)))
                i += 1 + len(m.group(0))
                continue
            raise ValueError("escape " + n)
        out.append(c)
        i += 1
    return "".join(out)


def entries(path):
    """The live entries of a canonical catalog: (ctx, id, plural, forms, fuzzy)."""
    text = open(path, encoding="utf-8").read()
    for block in text.split("\n\n"):
        lines = [l for l in block.split("\n") if l]
        if not lines or all(l.startswith("#~") or l.startswith("#") for l in lines):
            continue
        fuzzy = any(l.startswith("#,") and "fuzzy" in l for l in lines)
        fields = {}
        key = None
        for l in lines:
            if l.startswith("#"):
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) "(.*)"$', l)
            if m:
                key = m.group(1)
                fields[key] = unquote(m.group(2))
            else:
                fields[key] += unquote(l[1:-1])
        forms = [fields[k] for k in sorted((k for k in fields if k.startswith("msgstr[")),
                                           key=lambda k: int(k[7:-1]))] or [fields.get("msgstr", "")]
        yield fields.get("msgctxt"), fields["msgid"], fields.get("msgid_plural"), forms, fuzzy


def main():
    catalog, lang, encoding = sys.argv[1:4]
    counts = [tuple(map(int, a.split(":"))) for a in sys.argv[4:]]
    with tempfile.TemporaryDirectory() as tmp:
        domain_dir = os.path.join(tmp, lang, "LC_MESSAGES")
        os.makedirs(domain_dir)
        subprocess.run(["voxcompile", "-o", os.path.join(domain_dir, "test.mo"), catalog], check=True)
        env = dict(os.environ, TEXTDOMAINDIR=tmp, TEXTDOMAIN="test")
        lookups = 0
        bad = 0
        for ctx, msgid, plural, forms, fuzzy in entries(catalog):
            if msgid == "" or ctx is not None or fuzzy or forms[0] == "":
                continue
            if plural is None:
                runs = [(["voxlate", "-n", "--", msgid], forms[0])]
            else:
                runs = [(["nvoxlate", "--", msgid, plural, str(n)], forms[f]) for n, f in counts]
            for argv, want in runs:
                got = subprocess.run([a.encode("utf-8") for a in argv], env=env,
                                     capture_output=True, check=True).stdout
                lookups += 1
                if got != want.encode(encoding):
                    bad += 1
                    print(f"{argv[-2] if plural else msgid!r}: got {got[:60]!r}")
    print(f"{lookups} lookups" + (f", {bad} wrong" if bad else ""))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
