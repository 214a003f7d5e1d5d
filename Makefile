# Two entry points for a fresh Debian 12 machine; see README.md. The presets
# build in build/ (and build-debug/ for the sanitizers).
JOBS ?= $(shell nproc)
# Under CI (CI=true, as .ci/run runs) a compiler warning fails the build.
WERROR = -DLUMORA_WERROR=$(if $(filter-out 0 false,$(CI)),ON,OFF)

.PHONY: run test sanitize lint build package deps deps-package deps-test configure bench soak clean
.PHONY: prove-model cross-arm64 test-arm64 package-arm64 deps-arm64
.PHONY: cross-windows package-windows test-windows soak-windows deps-windows

run: deps build
	./build/lumora

test: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON $(WERROR)
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps-test
	cmake --preset debug $(WERROR)
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# The code's habits: format, clang-tidy (function size among them), no
# include cycle, short commit subjects.
lint: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	scripts/lint build

bench: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora_bench lumora_window_bench lumora_feel_bench minimal_window lumora
	./build/bench/lumora_bench
	./build/bench/lumora_window_bench
	./build/bench/lumora_feel_bench ./build/lumora ./build/bench/minimal_window

# Long random use of the real window on the normal and the sanitizer build;
# on the normal one the resident set may grow by at most 2 MiB after warm-up
# and a tour of every feature in every language, and what the Help windows
# and the three actions that once crept add is printed. Then the model over
# every setting and the window's resident set as its parts are used hundreds
# of times. `make soak-windows` gives the Windows edition its own under wine.
SOAK_EVENTS ?= 20000
soak: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora lumora_random_use
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target lumora lumora_random_use
	status=0; \
	./build/tests/xdrive/lumora_random_use ./build/lumora --events $(SOAK_EVENTS) \
	  --report-rss --rss-bound-kib 2048 --help-rss 25 --action-rss 300 || status=1; \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ./build-debug/tests/xdrive/lumora_random_use ./build-debug/lumora --events $(SOAK_EVENTS) || status=1; \
	exit $$status
	cmake --build --preset default -j $(JOBS) --target model_soak_test window_memory_test
	./build/tests/model_soak_test
	# The Help windows, the save dialog, the pictures' menu and the language
	# switch used hundreds of times, offscreen and on an X server, where each
	# use paints more: the resident set stays flat.
	QT_QPA_PLATFORM=offscreen ./build/tests/window_memory_test
	tests/support/xvfb_run.sh 1024x768 env QT_QPA_PLATFORM=xcb ./build/tests/window_memory_test

# The double model against the former 80-bit one at every setting the
# controls allow, on two threads: about an hour; x86-64 only, where long
# double is the 80-bit format. Not part of `make test`.
prove-model: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target prove_model
	./build/tests/prove_model --threads 2

# A .deb of the build; its path is the last line printed.
package: deps-package build
	scripts/make-deb build

build: configure
	cmake --build --preset default -j $(JOBS)

configure:
	cmake --preset default

# 64-bit ARM: the program and its Qt-free and offscreen tests cross-built
# with Debian's aarch64 compiler against Debian's arm64 Qt, installed beside
# the machine's own by `scripts/install-deps --arm64`.
ARM64_TARGETS = lumora spectrum_test experiment_test model_test canvas_test displays_test figure_test \
  white_light_test white_digest
cross-arm64: deps-arm64
	cmake --preset arm64
	cmake --build --preset arm64 -j $(JOBS) --target $(ARM64_TARGETS)

# Those tests under qemu-user, and exports of six settings (two in white light) and white
# light's numbers held byte for byte against the amd64 build's.
test-arm64: cross-arm64
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora white_digest
	scripts/test-arm64 build build-arm64

# lumora_<version>_arm64.deb from a build of the program alone, and a
# simulated installation on a Debian 12 arm64 base (needs the network).
package-arm64: deps-arm64
	cmake --preset arm64-package
	cmake --build --preset arm64-package -j $(JOBS)
	scripts/make-deb build-arm64-package | tee build-arm64-package/make-deb.log
	scripts/check-deb-arm64 "$$(tail -n 1 build-arm64-package/make-deb.log)"

deps-arm64:
	scripts/install-deps --arm64

deps:
	scripts/install-deps

deps-package:
	scripts/install-deps --package

deps-test:
	scripts/install-deps --test

clean:
	rm -rf build build-debug build-arm64 build-arm64-package

# 64-bit Windows: Qt 6.4.2 built once from Debian's source for MinGW-w64
# and cached under ~/.cache/lumora (about an hour and a half the first
# time), then the program and its tests cross-built against it.
cross-windows: deps-windows
	scripts/build-windows-deps
	LUMORA_WINDOWS_PREFIX="$$(scripts/build-windows-deps --prefix)" cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# The portable folder, its zip, the per-user installer and the MSI packages
# for every user and for one; the last four lines printed are their paths.
package-windows: cross-windows
	scripts/package-windows build-windows

# The tests built for Windows, the real program, its installer and its MSI
# packages under wine, held against the Linux build's pictures and data.
test-windows: package-windows deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora model_digest white_digest lumora_windows_window
	scripts/test-windows build build-windows

# A shorter random use of the Windows edition under wine: every feature of
# the window, the resident set every 1,000 events (`make soak` for Linux).
SOAK_WINDOWS_EVENTS ?= 2000
soak-windows: package-windows deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora_random_use
	scripts/soak-windows build build-windows $(SOAK_WINDOWS_EVENTS)

deps-windows:
	scripts/install-deps --windows
