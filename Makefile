# The two commands a new machine needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
WALLRUSH := build/default/apps/wallrush
ARGS ?=

.PHONY: run test bench deps build build-asan clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build
	@echo "run: starting $(WALLRUSH) $(ARGS)"
	@$(WALLRUSH) $(ARGS)

# Every tier in the default build, then unit and integration again under ASan + UBSan.
test: build build-asan
	@ctest --preset default -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: build
	@for b in build/default/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
