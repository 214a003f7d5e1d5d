# Two entry points for a fresh Debian 12 machine; see README.md.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test sanitize build package deps deps-package deps-test configure bench clean

run: deps build
	./$(BUILD_DIR)/app/lumora

test: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps-test
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps-test
	cmake --preset default -DLUMORA_BUILD_TESTS=ON
	cmake --build --preset default -j $(JOBS) --target lumora_bench
	./$(BUILD_DIR)/bench/lumora_bench

# A .deb of the build; its path is the last line printed.
package: deps-package build
	scripts/make-deb $(BUILD_DIR)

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
	rm -rf $(BUILD_DIR) build-debug
