#!/usr/bin/env python3
"""Runs program test cases: each case creates its files in a fresh
temporary directory, runs the built programs as a user would, and compares
standard output, standard error, exit status and output files exactly.

A case file (.t) holds the cases of one behaviour:

  # a comment (outside of file contents)
  === TITLE               starts a case in a new, empty directory
  env NAME=VALUE          sets a variable for the rest of the case
  unset NAME              removes a variable for the rest of the case
  locale NAME             generates locale NAME (de_DE.UTF-8, sr_RS@latin, ...)
                          with localedef and points LOCPATH at it
  file [-e] [-n] NAME <<TAG
  ...lines...
  TAG                     creates NAME (parent directories too); -e decodes
                          backslash escapes (\\n \\t \\xHH \\0 \\\\), -n drops the
                          newline after the last line
  < TEXT                  a line of standard input for the next command
  pty                     the next command's standard output is a pseudo-
                          terminal (output post-processing off, so that
                          "\n" stays "\n"); what it writes there is its
                          standard output for the expectations
  $ COMMAND               runs COMMAND with /bin/sh in the case directory
  > TEXT  /  >e TEXT      an expected line of standard output (>e: escapes)
  2> TEXT /  2>e TEXT     an expected line of standard error
  >noeol / 2>noeol        the expected output has no final newline
  >* / 2>*                that output is not compared
  ? N                     the expected exit status (default 0)
  = [-e] [-n] NAME <<TAG  the expected content of NAME after the command
  skip-unless COMMAND     skips the case unless COMMAND succeeds

The programs run through PATH (the build's bin directory first), so they
see their plain name as argv[0].  The environment is minimal: LC_ALL=C,
HOME and TMPDIR inside the case directory, CORPUS naming the shared corpus,
SRCDIR the source tree, BINDIR the programs' directory.  UNPRIVILEGED is a
command prefix that runs a command as an unprivileged user (uid and gid
65534 through setpriv) when the tests run as root, and is empty otherwise,
so that a case can show what a user without special rights sees.

The corpus is the --corpus directory, or $VOX_CORPUS_DIR when that is set.
When it is absent, every case whose commands name $CORPUS is skipped.  The
exit status is 1 when a case failed, else 77 when one was skipped (the
skip status the test runner is told of), else 0.
"""
import argparse
import difflib
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import termios
import threading


def decode_escapes(text):
    out = bytearray()
    i = 0
    b = text.encode("utf-8")
    while i < len(b):
        c = b[i]
        if c == 0x5C and i + 1 < len(b):
            n = chr(b[i + 1])
            i += 2
            if n == "n":
                out.append(10)
            elif n == "t":
                out.append(9)
            elif n == "r":
                out.append(13)
            elif n == "0":
                out.append(0)
            elif n == "e":
                out.append(27)
            elif n == "\\":
                out.append(0x5C)
            elif n == "x":
                out.append(int(b[i:i + 2], 16))
                i += 2
            else:
                raise ValueError("unknown escape \\" + n)
        else:
            out.append(c)
            i += 1
    return bytes(out)


class Command:
    def __init__(self, line, lineno):
        self.line = line
        self.lineno = lineno
        self.stdin = []
        self.stdout = []
        self.stderr = []
        self.stdout_eol = True
        self.stderr_eol = True
        self.check_stdout = True
        self.check_stderr = True
        self.status = 0
        self.files = []  # (name, bytes)
        self.pty = False


class Case:
    def __init__(self, title, lineno):
        self.title = title
        self.lineno = lineno
        self.steps = []  # ("env", name, value) / ("unset", name) / ("file", name, bytes) / ("locale", name) / ("cmd", Command) / ("skip", command)


def parse(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    cases = []
    case = None
    cmd = None
    pending_stdin = []
    pending_pty = False
    i = 0

    def heredoc(spec, start):
        words = spec.split()
        escapes = "-e" in words
        noeol = "-n" in words
        words = [w for w in words if w not in ("-e", "-n")]
        if len(words) != 2 or not words[1].startswith("<<"):
            raise SyntaxError(f"{path}:{start}: expected NAME <<TAG")
        name, tag = words[0], words[1][2:]
        body = []
        j = start
        while True:
            if j >= len(lines):
                raise SyntaxError(f"{path}:{start}: unterminated <<{tag}")
            if lines[j] == tag:
                break
            body.append(lines[j])
            j += 1
        text = "\n".join(body) + ("" if noeol or not body else "\n")
        data = decode_escapes(text) if escapes else text.encode("utf-8")
        return name, data, j + 1

    while i < len(lines):
        line = lines[i]
        lineno = i + 1
        i += 1
        if line.startswith("=== "):
            case = Case(line[4:], lineno)
            cases.append(case)
            cmd = None
            continue
        if not line.strip() or line.startswith("#"):
            continue
        if case is None:
            raise SyntaxError(f"{path}:{lineno}: text before the first case")
        if line.startswith("$ "):
            cmd = Command(line[2:], lineno)
            cmd.stdin = pending_stdin
            cmd.pty = pending_pty
            pending_stdin = []
            pending_pty = False
            case.steps.append(("cmd", cmd))
        elif line == "pty":
            pending_pty = True
        elif line.startswith("< ") or line == "<":
            pending_stdin.append(line[2:])
        elif line.startswith("env "):
            name, _, value = line[4:].partition("=")
            case.steps.append(("env", name, value))
        elif line.startswith("unset "):
            case.steps.append(("unset", line[6:].strip()))
        elif line.startswith("locale "):
            case.steps.append(("locale", line[7:].strip()))
        elif line.startswith("skip-unless "):
            case.steps.append(("skip", line[12:]))
        elif line.startswith("file "):
            name, data, i = heredoc(line[5:], i)
            case.steps.append(("file", name, data))
        elif cmd is None:
            raise SyntaxError(f"{path}:{lineno}: expectation before any command: {line}")
        elif line.startswith("= "):
            name, data, i = heredoc(line[2:], i)
            cmd.files.append((name, data))
        elif line.startswith("? "):
            cmd.status = int(line[2:])
        elif line in (">*",):
            cmd.check_stdout = False
        elif line in ("2>*",):
            cmd.check_stderr = False
        elif line == ">noeol":
            cmd.stdout_eol = False
        elif line == "2>noeol":
            cmd.stderr_eol = False
        elif line.startswith(">e ") or line == ">e":
            cmd.stdout.append(decode_escapes(line[3:]))
        elif line.startswith("2>e ") or line == "2>e":
            cmd.stderr.append(decode_escapes(line[4:]))
        elif line.startswith("> ") or line == ">":
            cmd.stdout.append(line[2:].encode("utf-8"))
        elif line.startswith("2> ") or line == "2>":
            cmd.stderr.append(line[3:].encode("utf-8"))
        else:
            raise SyntaxError(f"{path}:{lineno}: unknown line: {line}")
    return cases


def join_lines(lines, eol):
    if not lines:
        return b""
    data = b"\n".join(lines)
    return data + b"\n" if eol else data


def show(data):
    return data.decode("utf-8", "backslashreplace").splitlines(keepends=True)


def diff(what, expected, actual):
    d = difflib.unified_diff(show(expected), show(actual), "expected " + what, "actual " + what)
    return "".join(d) + ("\n" if expected[-1:] != b"\n" or actual[-1:] != b"\n" else "")


def locale_dir(cache, name):
    """Generates locale NAME into CACHE once and returns CACHE."""
    target = os.path.join(cache, name)
    if os.path.isdir(target):
        return cache
    base, _, modifier = name.partition("@")
    lang, _, charset = base.partition(".")
    source = lang + ("@" + modifier if modifier else "")
    charmap = charset or "ISO-8859-1"
    if charmap.lower() in ("utf8", "utf-8"):
        charmap = "UTF-8"
    os.makedirs(cache, exist_ok=True)
    tmp = tempfile.mkdtemp(dir=cache)
    r = subprocess.run(["localedef", "-i", source, "-f", charmap, os.path.join(tmp, name)],
                       capture_output=True)
    if r.returncode > 1 or not os.path.isdir(os.path.join(tmp, name)):
        shutil.rmtree(tmp, ignore_errors=True)
        raise RuntimeError(f"localedef failed for {name}: {r.stderr.decode(errors='replace')}")
    try:
        os.rename(os.path.join(tmp, name), target)
    except OSError:
        pass  # another run made it first
    shutil.rmtree(tmp, ignore_errors=True)
    return cache


NAMES_CORPUS = re.compile(r"\$\{?CORPUS\b")
NEEDS_CORPUS = "needs the corpus"
SKIP_STATUS = 77


def needs_corpus(case):
    return any(step[0] in ("cmd", "skip")
               and NAMES_CORPUS.search(step[1].line if step[0] == "cmd" else step[1])
               for step in case.steps)


def run_on_pty(line, cwd, env, stdin, timeout):
    """Runs LINE with its standard output on a pseudo-terminal; returns
    what run would (TimeoutExpired when it runs too long)."""
    master, slave = pty.openpty()
    attrs = termios.tcgetattr(slave)
    attrs[1] &= ~termios.OPOST
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    chunks = []

    def read_terminal():
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # EIO: every writer has closed the terminal
                break
            if not data:
                break
            chunks.append(data)

    reader = threading.Thread(target=read_terminal)
    try:
        proc = subprocess.Popen(["/bin/sh", "-c", line], cwd=cwd, env=env, stdin=subprocess.PIPE,
                                stdout=slave, stderr=subprocess.PIPE)
    finally:
        os.close(slave)
    reader.start()
    try:
        _, err = proc.communicate(input=stdin, timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        raise
    finally:
        reader.join(timeout)
        os.close(master)
    return subprocess.CompletedProcess(line, proc.returncode, b"".join(chunks), err)


def run_case(case, args, base_env):
    failures = []
    if not args.have_corpus and needs_corpus(case):
        return "skip", [NEEDS_CORPUS]
    with tempfile.TemporaryDirectory(prefix="vtest.") as work:
        env = dict(base_env)
        env["HOME"] = work
        tmp = os.path.join(work, ".tmp")
        os.mkdir(tmp)
        env["TMPDIR"] = tmp
        for step in case.steps:
            kind = step[0]
            if kind == "env":
                env[step[1]] = step[2].replace("$CASEDIR", work)
            elif kind == "unset":
                env.pop(step[1], None)
            elif kind == "locale":
                env["LOCPATH"] = locale_dir(args.locale_cache, step[1])
            elif kind == "skip":
                r = subprocess.run(["/bin/sh", "-c", step[1]], cwd=work, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if r.returncode != 0:
                    return "skip", [f"skipped: {step[1]} failed"]
            elif kind == "file":
                path = os.path.join(work, step[1])
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(step[2])
            elif kind == "cmd":
                cmd = step[1]
                stdin = join_lines([s.encode("utf-8") for s in cmd.stdin], True)
                try:
                    if cmd.pty:
                        r = run_on_pty(cmd.line, work, env, stdin, args.timeout)
                    else:
                        r = subprocess.run(["/bin/sh", "-c", cmd.line], cwd=work, env=env,
                                           input=stdin, capture_output=True, timeout=args.timeout)
                except subprocess.TimeoutExpired:
                    failures.append(f"line {cmd.lineno}: `{cmd.line}` timed out after {args.timeout}s")
                    break
                where = f"line {cmd.lineno}: `{cmd.line}`"
                if cmd.check_stdout:
                    exp = join_lines(cmd.stdout, cmd.stdout_eol)
                    if r.stdout != exp:
                        failures.append(f"{where}: standard output differs\n" + diff("stdout", exp, r.stdout))
                if cmd.check_stderr:
                    exp = join_lines(cmd.stderr, cmd.stderr_eol)
                    if r.stderr != exp:
                        failures.append(f"{where}: standard error differs\n" + diff("stderr", exp, r.stderr))
                if r.returncode != cmd.status:
                    failures.append(f"{where}: exit status {r.returncode}, expected {cmd.status}")
                for name, data in cmd.files:
                    path = os.path.join(work, name)
                    try:
                        with open(path, "rb") as f:
                            actual = f.read()
                    except OSError as e:
                        failures.append(f"{where}: file {name}: {e.strerror}")
                        continue
                    if actual != data:
                        failures.append(f"{where}: file {name} differs\n" + diff(name, data, actual))
                if failures:
                    break
    return ("fail" if failures else "pass"), failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    ap.add_argument("--corpus", required=True)
    ap.add_argument("--locale-cache", required=True)
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    corpus = os.path.abspath(os.environ.get("VOX_CORPUS_DIR") or args.corpus)
    args.have_corpus = os.path.isdir(corpus)

    base_env = {
        "PATH": os.pathsep.join([os.path.abspath(args.bindir), "/usr/local/bin", "/usr/bin", "/bin"]),
        "LC_ALL": "C",
        "CORPUS": corpus,
        "SRCDIR": os.path.abspath(args.srcdir),
        "BINDIR": os.path.abspath(args.bindir),
    }
    base_env["UNPRIVILEGED"] = ("setpriv --reuid=65534 --regid=65534 --clear-groups"
                                if os.geteuid() == 0 else "")
    for keep in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"):
        if keep in os.environ:
            base_env[keep] = os.environ[keep]

    passed = failed = skipped = skipped_for_corpus = 0
    for path in args.files:
        for case in parse(path):
            result, messages = run_case(case, args, base_env)
            label = f"{os.path.basename(path)}:{case.lineno}: {case.title}"
            if result == "pass":
                passed += 1
            elif result == "skip":
                skipped += 1
                skipped_for_corpus += messages[0] == NEEDS_CORPUS
                print(f"SKIP {label} ({messages[0]})")
            else:
                failed += 1
                print(f"FAIL {label}")
                for m in messages:
                    print("  " + m.replace("\n", "\n  ").rstrip())
    if skipped_for_corpus:
        print(f"no corpus at {corpus}: point VOX_CORPUS_DIR at it "
              "(cmake -DVOX_CORPUS_DIR=DIR, or in the environment) to run these cases")
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else SKIP_STATUS if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
