# make run    set up what is missing, build, start the program (a window, or the headless
#             server's address when there is no display)
# make test   set up what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-native test-ui test-tarayici test-masaustu bench fuzz clean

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
	$(MAKE) --no-print-directory test-native test-ui test-tarayici test-masaustu

test-native:
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-ui:
	cd ui && node_modules/.bin/vitest run

test-tarayici:
	KOLVEX=$(CURDIR)/$(BUILD)/kolvex node --test tests/tarayici/

test-masaustu:
	tests/masaustu/duman.sh $(BUILD)/kolvex

bench: build
	bench/run

fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	fuzz/run $(BUILD)-fuzz

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz
