# PRESET is one of release, debug, asan, tsan and fuzz (clang's build, which `make fuzz` uses). ONLY narrows tests
# and benchmarks to a regular expression.
PRESET ?= release
ONLY ?= .
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

# For `make run`: audio files to play in place of the generated signals, and options (see vantoril_host --help).
FILES ?=
OPTIONS ?=

BUILD := build/$(PRESET)
DATA_HOME := $(or $(XDG_DATA_HOME),$(HOME)/.local/share)
SOURCES = $(shell find $(wildcard src tests benchmarks tools) -name '*.h' -o -name '*.cpp')

.PHONY: build plugin run install test test-hosts fuzz check-windows bench format check-format packages clean

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

plugin: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vantoril

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vantoril_host
ifdef DISPLAY
	@$(BUILD)/vantoril_host $(OPTIONS) $(FILES)
else
	@tools/with-display $(BUILD)/vantoril_host --screenshot=$(BUILD)/screenshot.png $(OPTIONS) $(FILES)
endif

# For this user. The old library is removed rather than overwritten, since a running host may have it loaded.
install: plugin
	mkdir -p "$(HOME)/.vst3" "$(HOME)/.vst" "$(DATA_HOME)/KERV/vantoril"
	cp -R --remove-destination $(BUILD)/vantoril.vst3 "$(HOME)/.vst3"
	ln -sf "$(HOME)/.vst3/$$(readlink $(BUILD)/vantoril.so)" "$(HOME)/.vst/vantoril.so"
	cp -R resources/data/. "$(DATA_HOME)/KERV/vantoril"

test: build
	tools/with-display ctest --preset $(PRESET) -j $(JOBS) -R '$(ONLY)'

test-hosts: plugin
	@tools/install-packages packages-hosts.txt
	+tests/ardour/run

fuzz: packages
	@tools/install-packages packages-fuzz.txt
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target vantoril_fuzzer
	mkdir -p build/fuzz/corpus
	cd build/fuzz && env -u DISPLAY TMPDIR=/dev/shm tests/vantoril_fuzzer corpus $(CURDIR)/tests/fuzz/inputs \
		-fork=$(JOBS) -ignore_timeouts=0 -ignore_ooms=0 -timeout=30 -max_total_time=$(FUZZ_SECONDS)

check-windows: packages
	@tools/install-packages packages-windows.txt
	cmake --preset windows
	cmake --build build/windows -j $(JOBS) --target vantoril_core vantoril_entries

# Without the peer, its benchmark says that it is missing and the others run. The host's CPU under two X servers needs
# whole processes, so a script of its own measures it (ONLY=hostCpu).
bench: $(BUILD)/build.ninja
	-@tools/install-packages packages-bench.txt
	cmake --build $(BUILD) -j $(JOBS) --target vantoril_benchmarks vantoril_host
	tools/with-display $(BUILD)/benchmarks/vantoril_benchmarks --benchmark_filter='$(ONLY)'
	@if echo hostCpu | grep -Eq '$(ONLY)'; then benchmarks/host-cpu $(BUILD)/vantoril_host; fi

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
