# The two commands a new machine needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
WALLRUSH := build/default/apps/wallrush
ARGS ?=

.PHONY: run test bench fuzz deps build build-asan build-fuzz screenshot web build-web serve-web test-web browser-test clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# The libFuzzer harnesses live in the sanitizer build (clang, ASan + UBSan).
build-fuzz: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target fuzzers

run: build
	@echo "run: starting $(WALLRUSH) $(ARGS)"
	@$(WALLRUSH) $(ARGS)

# Every tier in the default build; unit and integration again under ASan + UBSan
# and a few thousand inputs through each fuzz harness; the page in the browser.
# Each check starts as soon as its build is there, beside the next build.
test:
	@scripts/run-tests $(JOBS)

# Each harness for FUZZ_SECONDS at once, growing its corpus under build/fuzz/corpus.
FUZZ_SECONDS ?= 600
fuzz: build-fuzz
	@scripts/run-fuzzers $(FUZZ_SECONDS)

# The browser build in build/web: the desktop build bakes the glyphs (the
# browser has no font library), Emscripten builds the page. Its optimizer needs
# Debian's node modules even when another node comes first on PATH.
WEB_GLYPHS := build/web-cmake/glyphs.bin
WEB_PORT ?= 8019
WEB_ENV := NODE_PATH=/usr/share/nodejs
web: build
	@$(MAKE) --no-print-directory build-web

# The page alone, on a desktop build already there: what `make test` starts as
# soon as that build is done, beside the next one.
build-web:
	@scripts/install-deps web
	@mkdir -p $(dir $(WEB_GLYPHS))
	@build/default/apps/wallrush-bake-glyphs $(WEB_GLYPHS) $$(find assets/config game -name '*.json' -o -name '*.cpp' -o -name '*.h')
	@$(WEB_ENV) emcmake cmake --preset web -DWALLRUSH_GLYPHS=$(CURDIR)/$(WEB_GLYPHS) >/dev/null
	@$(WEB_ENV) cmake --build --preset web -j $(JOBS)

serve-web: web
	@echo "serve-web: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The page in headless Chromium over its DevTools protocol; the desktop build
# plays the same seeded fight headless to compare. WALLRUSH_WEB_FPS=1 adds a
# 200-unit frame rate to read.
test-web: web
	@$(MAKE) --no-print-directory browser-test

browser-test:
	@node tests/web/browser-test.mjs build/web build/web-test $(WALLRUSH)

bench: build
	@for b in build/default/bench/bench_*; do echo "== $$b"; $$b; done

# The README's picture: a seeded fight drawn offscreen, a fixed step a frame, so the
# same commit always gives the same picture. Saves go to a throwaway folder.
screenshot: build
	@data=$$(mktemp -d); SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(WALLRUSH) --fight --seed 9 \
		--dt 0.0166667 --size 540x960 --data-dir $$data --script docs/screenshot.txt >$$data/log 2>&1; \
		status=$$?; [ $$status -eq 0 ] || cat $$data/log; rm -rf $$data; exit $$status
	@echo "screenshot: docs/screenshot.png"

clean:
	rm -rf build
