#!/usr/bin/env python3
"""Compiles the large synthetic catalog, the same shuffled out of order and
a 1 MB corpus catalog with voxcompile, printing the best time of five runs,
MB/s and the peak memory above the idle baseline (a run on an empty
catalog), against the targets: under 0.25 s and at most 4 times the input
for the large catalog.

Usage: bench_voxcompile.py BUILD-DIR CORPUS-DIR [BASELINE-BUILD-DIR]

With a baseline build (of the main branch, say) both are run in turn and
printed side by side; without one, the figures recorded for the main
branch before the reader work are printed beside the measured ones.

The peak is the program's own: its resident high-water mark (VmHWM) read
while it is stopped at its exit under ptrace.  The rusage of a child is no
measure of a small run, as Linux carries the peak of the process that
started it (this interpreter, some 10 MB) over the exec into the child's
maximum.  Where ptrace is refused, the rusage figure is shown instead,
marked as an upper bound."""
import ctypes
import os
import random
import signal
import sys
import tempfile
import time

# The main branch before the reader work (0a18ad3), best of five on this
# machine under its usual load: seconds and MB above idle.
RECORDED_BEFORE = {
    "iso-all.mul.po": (0.411, 122.5),
    "iso-all.shuffled.po": (0.547, 118.8),
    "postgres-15.ru.po": (0.024, 4.0),
}

PTRACE_TRACEME, PTRACE_CONT, PTRACE_SETOPTIONS = 0, 7, 0x4200
PTRACE_O_TRACEEXIT, PTRACE_EVENT_EXIT = 0x40, 6

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p]
libc.ptrace.restype = ctypes.c_long


def high_water_mark(pid):
    """VmHWM of a live process, in bytes."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    return None


def run(argv):
    """Wall time, peak resident memory in bytes and whether the peak is the
    program's own (False: the rusage upper bound)."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        libc.ptrace(PTRACE_TRACEME, 0, None, None)
        try:
            os.execv(argv[0], argv)
        finally:
            os._exit(127)
    peak = None
    traced = False
    while True:
        _, status, usage = os.wait4(pid, 0)
        if not os.WIFSTOPPED(status):
            break
        sig = os.WSTOPSIG(status)
        deliver = 0
        if sig == signal.SIGTRAP and not traced:
            # The stop after the exec: from now on, stop at the exit too.
            traced = True
            libc.ptrace(PTRACE_SETOPTIONS, pid, None, ctypes.c_void_p(PTRACE_O_TRACEEXIT))
        elif sig == signal.SIGTRAP and (status >> 16) == PTRACE_EVENT_EXIT:
            peak = high_water_mark(pid)
        else:
            deliver = sig
        libc.ptrace(PTRACE_CONT, pid, None, ctypes.c_void_p(deliver))
    elapsed = time.perf_counter() - start
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"failed: {' '.join(argv)}")
    if peak is None:
        return elapsed, usage.ru_maxrss * 1024, False
    return elapsed, peak, True


def shuffled_copy(path, out):
    """The catalog with its entries (all but the header) in a seeded
    random order, so that the compiler has to sort them."""
    with open(path, "rb") as f:
        blocks = f.read().split(b"\n\n")
    rest = blocks[1:]
    random.Random(28).shuffle(rest)
    with open(out, "wb") as f:
        f.write(b"\n\n".join([blocks[0]] + rest))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    builds = [("after", sys.argv[1])]
    if len(sys.argv) == 4:
        builds.insert(0, ("before", sys.argv[3]))
    corpus = sys.argv[2]
    large = os.path.join(corpus, "synthetic", "iso-all.mul.po")
    with tempfile.TemporaryDirectory() as tmp:
        shuffled = os.path.join(tmp, "iso-all.shuffled.po")
        shuffled_copy(large, shuffled)
        inputs = [large, shuffled, os.path.join(corpus, "po", "postgres-15.ru.po")]
        empty = os.path.join(tmp, "empty.po")
        open(empty, "w").close()
        out = os.path.join(tmp, "out.mo")
        for path in inputs:
            name = os.path.basename(path)
            size = os.path.getsize(path)
            mb = size / 1e6
            figures = {}
            for label, build in builds:
                voxcompile = os.path.join(build, "bin", "voxcompile")
                _, idle, own = run([voxcompile, "-o", os.path.join(tmp, "e.mo"), empty])
                figures[label] = (None, 0, own, idle)
            # Runs of the builds in turn, so that both see the same load.
            best = {label: None for label, _ in builds}
            peaks = {label: 0 for label, _ in builds}
            for _ in range(5):
                for label, build in builds:
                    voxcompile = os.path.join(build, "bin", "voxcompile")
                    t, peak, own = run([voxcompile, "-o", out, path])
                    best[label] = t if best[label] is None else min(best[label], t)
                    peaks[label] = max(peaks[label], peak)
            print(f"{name}: {mb:.1f} MB")
            for label, _ in builds:
                idle, own = figures[label][3], figures[label][2]
                above = (peaks[label] - idle) / 1e6
                note = "" if own else " (upper bound: ptrace refused)"
                print(f"  {label:7s} {best[label]:.3f} s = {mb / best[label]:6.1f} MB/s, "
                      f"peak {above:.1f} MB above idle ({above / mb:.1f} x input){note}")
            if len(builds) == 1 and name in RECORDED_BEFORE:
                t, peak = RECORDED_BEFORE[name]
                print(f"  before  {t:.3f} s = {mb / t:6.1f} MB/s, "
                      f"peak {peak:.1f} MB above idle ({peak / mb:.1f} x input) (recorded, main)")
            if path == large:
                t = best["after"]
                above = (peaks["after"] - figures["after"][3]) / 1e6
                print(f"  target under 0.25 s: {'met' if t < 0.25 else 'MISSED'}; "
                      f"peak at most 4 x input: {'met' if above <= 4 * mb else 'MISSED'}")


if __name__ == "__main__":
    main()
