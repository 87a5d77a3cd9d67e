# PRESET is one of release, debug, asan and tsan. ONLY narrows tests and benchmarks to a regular expression.
PRESET ?= release
ONLY ?= .
JOBS ?= $(shell nproc)

BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src tests benchmarks tools) -name '*.h' -o -name '*.cpp')

.PHONY: build test bench format check-format packages clean

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	tools/with-display ctest --preset $(PRESET) -j $(JOBS) -R '$(ONLY)'

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vantoril_benchmarks
	tools/with-display $(BUILD)/benchmarks/vantoril_benchmarks --benchmark_filter='$(ONLY)'

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
