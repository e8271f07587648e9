#!/usr/bin/env python3
"""Compiles the large synthetic catalog and a 1 MB corpus catalog with
voxcompile, printing MB/s and the peak memory above the idle baseline.
Usage: bench_voxcompile.py BUILD-DIR CORPUS-DIR"""
import os
import subprocess
import sys
import tempfile
import time


def run(argv):
    """Wall time and peak resident memory (bytes) of one child run."""
    pid_start = time.perf_counter()
    p = subprocess.Popen(argv)
    _, status, usage = os.wait4(p.pid, 0)
    elapsed = time.perf_counter() - pid_start
    if status != 0:
        sys.exit(f"failed: {' '.join(argv)}")
    return elapsed, usage.ru_maxrss * 1024


def main():
    build, corpus = sys.argv[1], sys.argv[2]
    voxcompile = os.path.join(build, "bin", "voxcompile")
    inputs = [os.path.join(corpus, "synthetic", "iso-all.mul.po"),
              os.path.join(corpus, "po", "postgres-15.ru.po")]
    with tempfile.TemporaryDirectory() as tmp:
        empty = os.path.join(tmp, "empty.po")
        open(empty, "w").close()
        _, idle = run([voxcompile, "-o", os.path.join(tmp, "e.mo"), empty])
        rates = []
        for path in inputs:
            size = os.path.getsize(path)
            best = None
            for _ in range(3):
                t, peak = run([voxcompile, "-o", os.path.join(tmp, "out.mo"), path])
                best = t if best is None or t < best else best
            mb = size / 1e6
            rates.append(mb / best)
            print(f"{os.path.basename(path)}: {mb:.1f} MB in {best:.3f} s = {mb / best:.1f} MB/s, "
                  f"peak {(peak - idle) / 1e6:.1f} MB above idle ({(peak - idle) / size:.1f} x input)")
        print(f"time per MB ratio between the inputs: {max(rates) / min(rates):.2f}")


if __name__ == "__main__":
    main()
