# Entry points: `make` builds, `make check` runs every test in the normal
# and the sanitizer configuration, `make demo` runs the example end to end.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: all build asan check check-normal check-asan demo bench install clean

all: build

build:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

asan:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOX_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

check-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check-asan: asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

check: check-normal check-asan

demo: build
	sh examples/run-demo.sh $(BUILD)

CORPUS ?= ../shared/corpus
bench: build
	python3 bench/bench_voxcompile.py $(BUILD) $(CORPUS)
	$(BUILD)/bench/bench_po_io
	$(BUILD)/bench/bench_libgrep
	$(BUILD)/bench/bench_intl
	$(BUILD)/bench/bench_cattools
	$(BUILD)/bench/bench_voxupdate $(CORPUS)
	$(BUILD)/bench/bench_x_java_csharp
	$(BUILD)/bench/bench_x_vala_php_lua_ycp
	$(BUILD)/bench/bench_x_xml
	$(BUILD)/bench/bench_x_python
	$(BUILD)/bench/bench_x_lisp
	$(BUILD)/bench/bench_x_sh_tcl
	$(BUILD)/bench/bench_x_perl

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
