# The two everyday commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# CMAKE_BUILD_PARALLEL_LEVEL, as CMake itself reads it, limits the build on
# a shared machine; JOBS does the same.
JOBS ?= $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc))

.PHONY: deps configure build run test tsan asan tsan-tests bench clean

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

# The Qt test programs built wholly with AddressSanitizer and
# UndefinedBehaviorSanitizer, or with ThreadSanitizer, each in a build
# folder of its own (not part of `test`; SANITIZED_TESTS picks the programs).
SANITIZED_TESTS ?= test_ui test_app test_library test_services
asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
	  -DGLIMORA_SANITIZE=address,undefined -DGLIMORA_BUILD_BENCH=OFF
	cmake --build build-asan -j $(JOBS) --target $(SANITIZED_TESTS)
	@bash scripts/run-sanitized-tests.sh build-asan $(SANITIZED_TESTS)

tsan-tests: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
	  -DGLIMORA_SANITIZE=thread -DGLIMORA_BUILD_BENCH=OFF
	cmake --build build-tsan -j $(JOBS) --target $(SANITIZED_TESTS)
	@bash scripts/run-sanitized-tests.sh build-tsan $(SANITIZED_TESTS)

bench: build
	@bash scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
