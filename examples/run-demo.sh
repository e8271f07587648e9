#!/bin/sh
# Runs the example end to end: extracts the program's messages into a
# template with xvoxlate, compiles its German catalog with voxcompile, and
# runs the program in English and in German.
# Usage: examples/run-demo.sh BUILD-DIR
set -e
build=$(cd "${1:-build}" && pwd)
src=$(dirname "$0")
out=$build/demo
rm -rf "$out"
mkdir -p "$out/locale/de/LC_MESSAGES"
echo "--- xvoxlate: the template"
(cd "$src/hello" && "$build/bin/xvoxlate" -k_ --package-name=hello --omit-header -o - hello.cpp) \
  | tee "$out/hello.pot"
echo "--- voxcompile: the German catalog"
"$build/bin/voxcompile" --statistics -c -o "$out/locale/de/LC_MESSAGES/hello.mo" "$src/hello/de.po"
echo "--- LC_ALL=C"
HELLO_LOCALEDIR=$out/locale LC_ALL=C "$build/examples/hello-example" 21
echo "--- LC_ALL=C.UTF-8 LANGUAGE=de"
HELLO_LOCALEDIR=$out/locale LC_ALL=C.UTF-8 LANGUAGE=de "$build/examples/hello-example" 21
