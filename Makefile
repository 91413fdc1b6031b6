# make run    set up what is missing, build, start the program (a window, or the headless
#             server's address when there is no display)
# make test   set up what is missing, build, run every test, then the native tests and the fuzz
#             targets under the sanitizers (test-asan)
# make format lays the C++ sources out by .clang-format
# make bench  also installs the peers the benchmarks compare with, then writes docs/benchmarks.md
BUILD ?= build
ASAN ?= $(BUILD)-asan
JOBS ?= $(shell nproc)
FUZZ_SURE ?= 20

.PHONY: all deps build run format test test-native test-ui test-tarayici test-masaustu test-asan bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/kolvex; else $(BUILD)/kolvex --sunucu; fi

test: build
	$(MAKE) --no-print-directory test-native test-ui test-tarayici test-masaustu test-asan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

test-native:
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-ui:
	cd ui && node_modules/.bin/vitest run

test-tarayici:
	KOLVEX=$(CURDIR)/$(BUILD)/kolvex node --test tests/tarayici/

test-masaustu:
	tests/masaustu/duman.sh $(BUILD)/kolvex

# A second build with clang under AddressSanitizer and UndefinedBehaviorSanitizer: the native
# libraries, the program and its tests (the interface taken from $(BUILD), no benchmarks) beside
# the fuzz targets. The tests run there, then each fuzz target replays its seeds and found crashes
# and runs for $(FUZZ_SURE) s.
test-asan: build
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKOLVEX_SANITIZER=ON -DKOLVEX_FUZZ=ON \
	  -DKOLVEX_OLCUMLER=OFF -DKOLVEX_HAZIR_ARAYUZ=$(CURDIR)/$(BUILD)/ui-dist
	cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	fuzz/run $(ASAN) $(FUZZ_SURE)

bench: build
	scripts/install-bench-deps.sh
	bench/run

fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_FUZZ=ON \
	  -DKOLVEX_OLCUMLER=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	fuzz/run $(BUILD)-fuzz

clean:
	rm -rf $(BUILD) $(ASAN) $(BUILD)-fuzz
