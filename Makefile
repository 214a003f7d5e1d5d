# Two entry points for a fresh Debian 12 machine; see README.md. The presets
# build in build/ (and build-debug/ for the sanitizers).
JOBS ?= $(shell nproc)
# Under CI (CI=true, as .ci/run runs) a compiler warning fails the build.
WERROR = -DLUMORA_WERROR=$(if $(filter-out 0 false,$(CI)),ON,OFF)

.PHONY: run test sanitize build package deps deps-package deps-test configure bench soak clean

run: deps build
	./build/app/lumora

test: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON $(WERROR)
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps-test
	cmake --preset debug $(WERROR)
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora_bench lumora_feel_bench minimal_window lumora
	./build/bench/lumora_bench
	./build/bench/lumora_feel_bench ./build/app/lumora ./build/bench/minimal_window

# Long random use of the real window on the normal and the sanitizer build;
# on the normal one the resident set may grow by at most 2 MiB after warm-up.
SOAK_EVENTS ?= 20000
soak: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora lumora_random_use
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target lumora lumora_random_use
	status=0; \
	./build/tests/xdrive/lumora_random_use ./build/app/lumora --events $(SOAK_EVENTS) \
	  --report-rss --rss-bound-kib 2048 --help-rss 25 || status=1; \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ./build-debug/tests/xdrive/lumora_random_use ./build-debug/app/lumora --events $(SOAK_EVENTS) || status=1; \
	exit $$status

# A .deb of the build; its path is the last line printed.
package: deps-package build
	scripts/make-deb build

build: configure
	cmake --build --preset default -j $(JOBS)

configure:
	cmake --preset default

deps:
	scripts/install-deps

deps-package:
	scripts/install-deps --package

deps-test:
	scripts/install-deps --test

clean:
	rm -rf build build-debug
