JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := build/$(PRESET)
SHELL := bash
.SHELLFLAGS := -o pipefail -c
# ctest's lines for each test that starts and each that passes: the run shows what failed, with its output, and the
# summary.
PASSED := '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +\#[0-9]+: .* +Passed +[0-9.]+ sec$$'

.PHONY: run test build bench setup format clean

run: build
	@$(BUILD)/quorva

test: build
	@ctest --preset $(PRESET) -j$(JOBS) | grep -Ev $(PASSED)

build: setup
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j$(JOBS)

bench: build
	cmake --build --preset $(PRESET) -j$(JOBS) --target benchmarks
	@set -e; for program in $(BUILD)/benchmarks/*_bench; do echo; echo "== $${program##*/}"; $$program; done

setup:
	@tools/install-packages

format:
	@tools/format

clean:
	rm -rf build
