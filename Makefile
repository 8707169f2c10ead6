# The whole set-up: `make run` builds and starts the program, `make test`
# builds and runs every test. Both install the Debian packages they need.
# `make install PREFIX=...` installs the program, `make package` builds its
# Debian package in $(BUILD).
BUILD  ?= build
PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build run test install package bench screenshot clean

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-gui.sh $(BUILD)/bin/gascalc

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/gascalc_screenshot $(BUILD)/screenshot.png $(BUILD)/screenshot-about.png

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASCALC_BENCH=ON -DGASCALC_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-bench
