# The two commands a newcomer needs: `make play` and `make test`. Both start with `deps`,
# which installs whatever Debian packages are missing, so nothing is needed before them.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

# Debian packages the build, the game and the tests use.
PACKAGES := g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev zlib1g-dev \
            libgtest-dev googletest libbenchmark-dev libx11-dev xvfb xdotool imagemagick

.PHONY: play test build build-asan deps test-asan clean

play: build
	cd $(BUILD)/game && ../bin/wander

test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE e2e

build: deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DWANDER_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

deps:
	@bash tools/install-deps.sh $(PACKAGES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
