JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: run test build bench setup format clean

run: build
	@$(BUILD)/quorva

test: build
	ctest --preset $(PRESET) -j$(JOBS)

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
