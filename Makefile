# SPDX-License-Identifier: MIT
# The two commands a newcomer needs: `make play` and `make test`. Both start with `deps`,
# which installs whatever Debian packages are missing, so nothing is needed before them.
BUILD      ?= build
WEB_BUILD  ?= build-web
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
DEB_BUILD  ?= build-deb
INSTALL_BUILD ?= build-install
# `make install PREFIX=... DESTDIR=...`
PREFIX     ?= /usr/local
# Seconds each fuzz target runs: FUZZ_SECONDS in `make fuzz`, TEST_FUZZ_SECONDS in `make test`.
FUZZ_SECONDS      ?= 600
TEST_FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
# Our own builds treat warnings as errors; a plain configure by anyone else does not.
STRICT     := -DWANDER_WERROR=ON

# Debian packages: those the build of the game needs (and so `make install`), those the tests
# and the developers' tools add, and those `make package` adds.
BUILD_PACKAGES   := g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev zlib1g-dev \
                    nlohmann-json3-dev
TEST_PACKAGES    := libgtest-dev googletest libbenchmark-dev libx11-dev xvfb xdotool imagemagick \
                    openbox x11-utils clang libclang-rt-14-dev clang-format-14 tiled \
                    dpkg-dev lintian desktop-file-utils appstream man-db python3-debian
PACKAGE_PACKAGES := dpkg-dev file
# And those of the browser game and its tests. npm comes with some builds of nodejs, and is
# asked for only where it is missing.
WEB_PACKAGES := emscripten nodejs chromium python3

.PHONY: play test build build-asan build-fuzz fuzz deps build-deps test-asan clean web serve-web web-deps web-with-tests \
        install package format

play: build
	cd $(BUILD)/game && ../bin/wander

test: build build-asan build-fuzz web-with-tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD) $(TEST_FUZZ_SECONDS)

build: deps
	cmake -S . -B $(BUILD) $(GENERATOR) $(STRICT) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) $(STRICT) -DCMAKE_BUILD_TYPE=Debug -DWANDER_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzz targets (fuzz/README.md), with clang, and the game folder they take seeds from.
build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) $(STRICT) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DWANDER_FUZZ=ON -DWANDER_TESTS=OFF -DWANDER_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers wander_levels wander_gfx_png

# Runs every fuzz target for FUZZ_SECONDS on top of fuzz/corpus.
fuzz: build-fuzz
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Only the game and its tools, in a build folder of their own without the tests, stripped.
install: build-deps
	cmake -S . -B $(INSTALL_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DWANDER_TESTS=OFF -DWANDER_BENCH=OFF
	cmake --build $(INSTALL_BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(INSTALL_BUILD) --strip

# The Debian package, built in a folder of its own with Debian's release and hardening flags
# (CMake reads no CPPFLAGS, so they join CXXFLAGS).
# The same sources give the same bytes: every time inside the package is that of the last
# commit (or of the changelog's last entry, outside git).
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
                                     dpkg-parsechangelog -l packaging/changelog -S Timestamp)
package: build-deps
	@bash tools/install-deps.sh $(PACKAGE_PACKAGES)
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(DEB_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  -DWANDER_TESTS=OFF -DWANDER_BENCH=OFF
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/wander_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/wander_*.deb

# src/ and tools/ in the code's style (.clang-format); the format tests check it.
format: deps
	@bash tools/format.sh

# Everything the build with its tests needs; build-deps only what building the game needs.
deps:
	@bash tools/install-deps.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)

build-deps:
	@bash tools/install-deps.sh $(BUILD_PACKAGES)

web-deps:
	@bash tools/install-deps.sh $(WEB_PACKAGES)
	@command -v npm >/dev/null 2>&1 || bash tools/install-deps.sh npm

# The game for the browser: $(WEB_BUILD)/site/ is the whole site (web/README.md).
web: build web-deps
	@bash web/build-web.sh $(BUILD) $(WEB_BUILD) $(STRICT)

# The same, with the browser tests' tools (npm) and fixtures.
web-with-tests: build web-deps
	@bash web/build-web.sh $(BUILD) $(WEB_BUILD) $(STRICT) -DWANDER_BROWSER_TESTS=ON

serve-web: web
	@bash web/serve.sh $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(DEB_BUILD) $(INSTALL_BUILD)
