# The two commands that matter on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the game
#   make test   install what is missing, build, run every test
BUILD     ?= build
BUILDTYPE ?= RelWithDebInfo

.PHONY: all deps configure build run test assets clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILDTYPE)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/src/mnemora

test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 600

clean:
	rm -rf $(BUILD)

# Redraws every picture and the music into assets/.
assets: build
	$(BUILD)/tools/mnemora-artgen assets
