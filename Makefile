# Kivora: `make run` sets up, builds and starts the application;
# `make test` sets up, builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run install bundle test bench clean

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Kivora.app/Contents/Linux/kivora

# For the current user: the bundle under ~/.local/opt/Kivora.app, and the
# desktop entry (file types, the kivora: scheme, "Aç…") and the icon pointing
# into it.
install: build
	./scripts/install-bundle $(BUILD)

# The release archive: the bundle sealed with KIVORA_SIGNING_KEY (never kept
# in the repository) and zipped; see README for the feed.
bundle: build
	./scripts/make-release $(BUILD) "$(KIVORA_SIGNING_KEY)"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./scripts/install-deps --bench
	./bench/run-all $(BUILD)

clean:
	rm -rf $(BUILD)
