# Kivora: `make run` sets up, builds and starts the application;
# `make test` sets up, builds and runs every test; `make test-sanitize` runs
# them again under AddressSanitizer and UBSan (without NDEBUG, so the debug
# checks stay on), `make fuzz` runs the fuzz targets (both built with clang,
# each in a folder of its own).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS  ?= $(shell nproc)
CLANG = -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
	-DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld

.PHONY: all deps configure build run install bundle test test-sanitize fuzz bench clean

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

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CLANG) \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-DKIVORA_SANITIZE=ON -DKIVORA_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CLANG) \
		-DKIVORA_BUILD_FUZZ=ON -DKIVORA_BUILD_TESTS=OFF -DKIVORA_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_load fuzz_edit fuzz_fonts
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./scripts/install-deps --bench
	./bench/run-all $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
