# The whole set-up: `make run` builds and starts the program, `make test`
# builds and runs every test, also under the sanitizers. Both install the
# Debian packages they need. `make check` builds and runs the plain suite
# only, for the daily loop.
# `make install PREFIX=...` installs the program, `make package` builds its
# Debian package in $(BUILD). `make test-asan` runs only the sanitizer
# half of the tests, `make test-tsan` only the command-line tests under
# ThreadSanitizer, `make fuzz` runs each fuzz target for FUZZ_SECONDS.
# `make validation` writes the validation report into $(BUILD)/validation.
# `make windows` cross-builds gascalc.exe and gascalc-cli.exe in $(WIN_BUILD),
# `make package-windows` zips the tool and builds the installer, `make
# test-windows` runs them under wine.
BUILD  ?= build
WIN_BUILD ?= build-win
PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
SHOTS ?= docs

.PHONY: deps build run check test test-asan test-tsan test-windows fuzz install package bench screenshot \
        validation clean deps-windows windows package-windows

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-gui.sh $(BUILD)/bin/gascalc

# The plain suite: every test of the build, with no wine and no sanitizers.
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite, the Windows programs and installer under wine, the suite
# again under the sanitizers, then the command-line tests under
# ThreadSanitizer (about 4, 3, 7 and 4 minutes from clean build directories
# on two cores).
test: check
	$(MAKE) --no-print-directory test-windows
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-tsan

deps-windows:
	@scripts/install-deps.sh windows

$(WIN_BUILD)/build.ninja:
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DGASCALC_GUI=ON $(CMAKE_FLAGS)

# gascalc.exe (the Win32 window layer) and gascalc-cli.exe for 64-bit
# Windows, statically linked, with MinGW-w64.
windows: deps-windows $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) -j $(JOBS) --target gascalc gascalc-cli

package-windows: windows
	cmake --build $(WIN_BUILD) --target package-windows

# The command-line cases against the .exe under wine, compared with the Linux
# tool (one start of wine; the first also makes its prefix in $(WIN_BUILD)),
# the zip, the desktop program driven on a display server of its own, and the
# installer.
test-windows: build package-windows
	cmake --build $(WIN_BUILD) -j $(JOBS) --target windows_case_runner windows_probe
	cd $(BUILD) && GASCALC_WINDOWS_BUILD=$(abspath $(WIN_BUILD)) ctest -R '^(CaseTable|OnWindows)\.' --output-on-failure

# Leaks of the system's font and display libraries are suppressed, never ours.
# A test that fails is run once more (and its failure stays in the log): once
# in several runs the instrumented desktop program, started on a loaded
# machine, has found no display on a display server that was up.
test-asan: deps
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGASCALC_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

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

# The pictures of docs/ (or SHOTS): the program as built, on a display
# server of its own, driven and checked as its end-to-end test does; and
# gascalc.exe under wine (windows-*.png), as its test drives it.
screenshot: build windows
	tests/app/on_display.sh $(BUILD)/bin/gascalc_expected_pictures $(SHOTS) $(BUILD)/bin/gascalc
	cmake --build $(WIN_BUILD) -j $(JOBS) --target windows_probe
	GASCALC_SHOTS=$(abspath $(SHOTS)) GASCALC_WINDOWS_BUILD=$(abspath $(WIN_BUILD)) \
	  $(BUILD)/bin/windows_desktop_tests --gtest_filter=WindowsDesktop.EachMethodShowsWhatTheLinuxToolComputes

# The report from the built command-line tool and the plain reimplementation
# of the methods; docs/validation/ holds a copy of it.
validation: deps $(BUILD)/build.ninja
	@scripts/install-deps.sh validation
	cmake --build $(BUILD) -j $(JOBS) --target gascalc-cli gascalc-reference
	tests/validation/report.py --cli $(BUILD)/bin/gascalc-cli --reference $(BUILD)/bin/gascalc-reference \
	  --out $(BUILD)/validation

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASCALC_BENCH=ON -DGASCALC_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-tsan $(BUILD)-fuzz $(WIN_BUILD)
