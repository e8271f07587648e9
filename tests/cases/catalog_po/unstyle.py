#!/usr/bin/env python3
"""Takes the styling off coloured catalog output, checking its form.

  unstyle.py ansi < OUTPUT   removes the terminal escape sequences; every
                             one must be an SGR sequence (ESC [ ... m), and
                             no attribute may be on at a line break
  unstyle.py html < OUTPUT   the text of the document's one <pre> element
                             (right after <body>), its <span class="...">
                             and </span> tags removed (they must nest) and
                             &lt; &gt; &amp; &quot; unescaped; the document
                             must end right after the element

The plain text goes to standard output; a form error to standard error,
with status 1.
"""
import re
import sys

SGR = re.compile(rb"\x1b\[([0-9;]*)m")
TAG = re.compile(rb'<span class="[a-z_ -]+">|</span>')
ENTITIES = {b"&lt;": b"<", b"&gt;": b">", b"&amp;": b"&", b"&quot;": b'"'}


def fail(text):
    sys.stderr.write("unstyle: " + text + "\n")
    sys.exit(1)


def ansi(data):
    out = bytearray()
    styled = False
    pos = 0
    for m in SGR.finditer(data):
        out += data[pos:m.start()]
        if styled and b"\n" in data[pos:m.start()]:
            fail("attributes on at a line break")
        styled = m.group(1) not in (b"", b"0")
        pos = m.end()
    if styled and b"\n" in data[pos:]:
        fail("attributes on at a line break")
    out += data[pos:]
    if b"\x1b" in out:
        fail("an escape sequence other than SGR")
    return bytes(out)


def html(data):
    start = data.find(b"\n<body>\n<pre>")
    end = data.rfind(b"</pre>\n</body>\n</html>\n")
    if not data.startswith(b"<!DOCTYPE html>\n") or start < 0 or end < 0 \
            or end + len(b"</pre>\n</body>\n</html>\n") != len(data):
        fail("not the expected document frame")
    body = data[start + len(b"\n<body>\n<pre>"):end]
    out = bytearray()
    depth = 0
    pos = 0
    for m in TAG.finditer(body):
        out += body[pos:m.start()]
        depth += -1 if m.group(0) == b"</span>" else 1
        if depth < 0:
            fail("a </span> without its <span>")
        pos = m.end()
    out += body[pos:]
    if depth != 0:
        fail("a <span> without its </span>")
    if re.search(rb'[<>"]|&(?!(lt|gt|amp|quot);)', out):
        fail("an unescaped < > & or \" in the text")
    return re.sub(rb"&(lt|gt|amp|quot);", lambda m: ENTITIES[m.group(0)], bytes(out))


def main():
    mode = sys.argv[1] if len(sys.argv) == 2 else ""
    if mode not in ("ansi", "html"):
        fail("usage: unstyle.py ansi|html < OUTPUT")
    data = sys.stdin.buffer.read()
    sys.stdout.buffer.write(ansi(data) if mode == "ansi" else html(data))


if __name__ == "__main__":
    main()
