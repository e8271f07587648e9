#!/usr/bin/env python3
"""Checks of a translator's workflow on real catalogs, reading the PO
files independently of the programs under test.

  flowcheck.py counts CATALOG
      prints the counts of translated, fuzzy and untranslated messages as
      the compiler's statistics line gives them (header and obsolete
      entries not counted; a plural message is translated when every
      form is).
  flowcheck.py kept OUTPUT INPUT...
      every non-empty translation form of every INPUT entry (header
      excepted) must occur as a whole translation form of some OUTPUT
      entry, live or obsolete; prints the number of forms checked, or the
      first lost one and exits with 1.
  flowcheck.py altered OUTPUT OLD CHANGES.tsv
      every changed msgid of CHANGES.tsv (kind, old msgid, new msgid,
      escaped) whose old msgid OLD translates, when it comes out fuzzy in
      OUTPUT, must hold the translation of the OLD entry named by its
      previous msgid (the old msgid itself, or a message found more
      similar); prints how many such messages there are, how many came
      out fuzzy and how many of those from their old msgid."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "voxdecompile"))
import catcmp  # noqa: E402


def forms(entry):
    return [entry["msgstr"][k] for k in sorted(entry["msgstr"])]


def is_header(entry):
    return "msgctxt" not in entry and entry["msgid"] == b""


def counts(name):
    translated = fuzzy = untranslated = 0
    for e in catcmp.read_po(name):
        if e["obsolete"] or is_header(e):
            continue
        if "fuzzy" in e["flags"]:
            fuzzy += 1
        elif all(forms(e)):
            translated += 1
        else:
            untranslated += 1
    print(translated, fuzzy, untranslated)
    return 0


def kept(output, inputs):
    present = set()
    for e in catcmp.read_po(output):
        present.update(forms(e))
    checked = 0
    for name in inputs:
        for e in catcmp.read_po(name):
            if is_header(e):
                continue
            for form in forms(e):
                if not form:
                    continue
                checked += 1
                if form not in present:
                    print("lost from %s: %r: %r" % (name, e["msgid"], form))
                    return 1
    print("%d forms kept" % checked)
    return 0


def unescape(text):
    return catcmp.unquote('"' + text + '"')


def previous_msgids(name):
    """msgid -> previous msgid of the fuzzy live entries of NAME."""
    with open(name, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    result = {}
    prev = None
    field = None
    current = None
    for line in lines + [""]:
        if line.startswith("#| msgid "):
            prev, field = catcmp.unquote(line[9:]), "prev"
        elif line.startswith('#| "'):
            if field == "prev":
                prev += catcmp.unquote(line[3:])
        elif line.startswith("#|"):
            field = None
        elif line.startswith("msgid "):
            current, field = catcmp.unquote(line[6:]), "msgid"
        elif line.startswith('"') and field == "msgid":
            current += catcmp.unquote(line)
        elif not line.strip():
            if current is not None and prev is not None:
                result[current] = prev
            prev = current = field = None
        elif not line.startswith('"'):
            field = None if field == "msgid" else field
    return result


def altered(output, old, changes):
    old_table = {e["msgid"]: e for e in catcmp.read_po(old)
                 if not e["obsolete"] and "msgctxt" not in e}
    new_table = {e["msgid"]: e for e in catcmp.read_po(output)
                 if not e["obsolete"] and "msgctxt" not in e}
    previous = previous_msgids(output)
    checked = fuzzy = same = 0
    with open(changes, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            kind, old_id, new_id = line.rstrip("\n").split("\t")
            if kind == "deleted":
                continue
            old_id, new_id = unescape(old_id), unescape(new_id)
            before = old_table.get(old_id)
            if before is None or "fuzzy" in before["flags"] or not all(forms(before)):
                continue
            checked += 1
            after = new_table.get(new_id)
            if after is None:
                print("missing: %r" % new_id)
                return 1
            if "fuzzy" not in after["flags"]:
                if any(forms(after)):
                    print("translated but not fuzzy: %r" % new_id)
                    return 1
                continue
            source = old_table.get(previous.get(new_id))
            if source is None or forms(after) != forms(source):
                print("fuzzy without its source: %r" % new_id)
                return 1
            fuzzy += 1
            same += previous[new_id] == old_id
    print("%d altered, %d fuzzy, %d from their old msgid" % (checked, fuzzy, same))
    return 0


def main():
    mode = sys.argv[1]
    if mode == "counts":
        return counts(sys.argv[2])
    if mode == "kept":
        return kept(sys.argv[2], sys.argv[3:])
    return altered(sys.argv[2], sys.argv[3], sys.argv[4])


sys.exit(main())
