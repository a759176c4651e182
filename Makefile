# Kivora: `make run` sets up, builds and starts the application;
# `make test` sets up, builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/App/kivora ]; then $(BUILD)/src/App/kivora; \
	else echo "Kivora: the application window is not built yet; the engine and its tests are."; fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./scripts/install-deps --bench
	./bench/run-all $(BUILD)

clean:
	rm -rf $(BUILD)
