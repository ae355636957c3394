# The two everyday commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test tsan bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/glimora

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

# The scanner's header threads under ThreadSanitizer (not part of `test`).
tsan: configure
	cmake -S . -B $(BUILD_DIR) -DGLIMORA_TSAN_SCANNER_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target test_scanner_tsan
	@bash scripts/run-tsan.sh $(BUILD_DIR)

bench: build
	@bash scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
