# The whole set-up: `make run` builds and starts the program, `make test`
# builds and runs every test, also under the sanitizers. Both install the
# Debian packages they need.
# `make install PREFIX=...` installs the program, `make package` builds its
# Debian package in $(BUILD). `make test-asan` runs only the sanitizer
# half of the tests, `make test-tsan` only the command-line tests under
# ThreadSanitizer, `make fuzz` runs each fuzz target for FUZZ_SECONDS.
BUILD  ?= build
PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps build run test test-asan test-tsan fuzz install package bench screenshot clean

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-gui.sh $(BUILD)/bin/gascalc

# The whole suite, then the same again under the sanitizers (about 4 and
# 7 minutes from clean build directories on two cores), then the
# command-line tests under ThreadSanitizer (about 4 more).
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-tsan

# Leaks of the system's font and display libraries are suppressed, never ours.
test-asan: deps
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGASCALC_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The command-line tests, batches on several threads among them, under
# ThreadSanitizer: any report fails the test it happens in.
test-tsan: deps
	cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGASCALC_TSAN=ON -DGASCALC_GUI=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-tsan -j $(JOBS) --target cli_tests gascalc-cli
	cd $(BUILD)-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j $(JOBS) -L cli

fuzz:
	@scripts/install-deps.sh fuzz
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DGASCALC_FUZZ=ON -DGASCALC_GUI=OFF -DGASCALC_TESTS=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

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
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-tsan $(BUILD)-fuzz
