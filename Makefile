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

# ---------------------------------------------------------------------------
# Release: install, package, sanitizers, code style.
#   make install [PREFIX=/usr/local] [DESTDIR=...]
#   make package     the Debian package, in $(BUILD)/mnemora_<version>_<arch>.deb
#   make sanitize    every test, built with AddressSanitizer (with
#                    LeakSanitizer) and UndefinedBehaviorSanitizer
#   make lint        clang-format and clang-tidy over the tracked C++ files
PREFIX   ?= /usr/local
JOBS     ?= 2
SANITIZE ?= build-sanitize

.PHONY: install package sanitize lint

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g
# Leaks inside the libraries the program runs on are suppressed, one by one
# with the reason, in tests/sanitizers/lsan.supp; nothing of the program's
# own is.
SANITIZE_ENV = \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

$(SANITIZE)/build.ninja: | deps
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"

sanitize: deps $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE) --output-on-failure --timeout 900

# Fails on any line clang-format would change and on any clang-tidy finding
# (.clang-format, .clang-tidy). clang-tidy reads the compile commands of
# $(BUILD), which it needs built for the code that moc generates.
TIDY_HEADERS = ^$(CURDIR)/(src|tests|tools|bench)/
lint: build
	@status=0; \
	echo "clang-format --dry-run --Werror (tracked *.cpp, *.h)"; \
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || status=1; \
	echo "clang-tidy -p $(BUILD) (tracked *.cpp and the project's headers they include)"; \
	git ls-files -z '*.cpp' | xargs -0 -n 4 -P $(JOBS) \
	    clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*' --header-filter='$(TIDY_HEADERS)' \
	    || status=1; \
	if [ $$status -eq 0 ]; then echo "lint: clean"; else echo "lint: findings above"; fi; \
	exit $$status

# ---------------------------------------------------------------------------
# Performance and endurance.
#   make bench                 every benchmark against a bare Qt Widgets
#                              baseline, offscreen and under Xvfb (a few
#                              minutes); BENCH_ARGS=--quick for a short trial
#   make soak [SECONDS=600]    random play through the whole program for that
#                              long, with a progress line; SEED=n replays a run
SECONDS    ?= 300
SEED       ?= time
BENCH_ARGS ?=

.PHONY: bench soak

bench: configure
	cmake --build $(BUILD) --target benchmarks -j 2
	bench/run-benchmarks $(BUILD) $(BENCH_ARGS)

soak: configure
	cmake --build $(BUILD) --target tst_soak -j 2
	QT_QPA_PLATFORM=offscreen \
	MNEMORA_SOAK_SECONDS=$(SECONDS) MNEMORA_SOAK_SEED=$(SEED) MNEMORA_SOAK_PROGRESS=10 \
	QTEST_FUNCTION_TIMEOUT=$$(( ($(SECONDS) + 300) * 1000 )) \
	    $(BUILD)/tests/soak/tst_soak randomPlayKeepsTheBoardConsistent
