# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands that matter on a fresh Debian 12 or 13 machine:
#   make run    install what building and running need, build the game, start it
#   make test   install that and what the tests add, build, run every test
BUILD     ?= build
BUILDTYPE ?= RelWithDebInfo

.PHONY: all deps deps-test configure build run test assets translations clean

all: build

# packages.txt: what building and running need; packages-test.txt: what
# the tests, the code style checks and the Debian package add.
deps:
	@scripts/install-deps packages.txt

# After deps, so that two installs never run at once under make -j.
deps-test: deps
	@scripts/install-deps packages-test.txt

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILDTYPE)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: configure
	cmake --build $(BUILD) --target mnemora
	$(BUILD)/src/mnemora

test: deps-test build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 600

clean:
	rm -rf $(BUILD)

# Brings translations/*.ts up to date with the texts of the sources.
translations: configure
	cmake --build $(BUILD) --target update-translations

# Redraws every picture and the music into assets/.
assets: build
	$(BUILD)/tools/mnemora-artgen assets

# ---------------------------------------------------------------------------
# Release: install, package, sanitizers, code style.
#   make install [PREFIX=/usr/local] [DESTDIR=...]
#   make package     the Debian package, built by dpkg-buildpackage from a
#                    clean copy of the checkout (scripts/build-deb), with its
#                    test suite unless DEB_BUILD_OPTIONS=nocheck; the
#                    package ends up in $(BUILD)/mnemora_<version>_<arch>.deb
#   make sanitize    every test, built with AddressSanitizer (with
#                    LeakSanitizer) and UndefinedBehaviorSanitizer
#   make lint        clang-format and clang-tidy over the tracked C++ files
PREFIX   ?= /usr/local
JOBS     ?= 2
SANITIZE ?= build-sanitize

.PHONY: install package sanitize lint

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: deps-test
	scripts/build-deb $(BUILD)/package
	cp $(BUILD)/package/mnemora_*.deb $(BUILD)/package/mnemora-data_*.deb $(BUILD)/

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

# The tests labelled "checkout" check the source tree and the Debian package
# built from it, not the sanitized build: `make test` runs them.
sanitize: deps-test $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE) --output-on-failure --timeout 900 --label-exclude checkout

# Fails on any line clang-format would change and on any clang-tidy finding
# (.clang-format, .clang-tidy), and prints only the findings. clang-tidy
# reads the compile commands of $(BUILD), which it needs built for the code
# that moc generates; the build's own output is shown only if it fails.
TIDY_HEADERS = ^$(CURDIR)/(src|tests|tools|bench)/
TIDY_NOISE = ^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$$
lint: deps-test configure
	@cmake --build $(BUILD) >$(BUILD)/lint-build.log 2>&1 || { cat $(BUILD)/lint-build.log; exit 1; }
	@status=0; \
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || status=1; \
	tidy=$$(git ls-files -z '*.cpp' | xargs -0 -n 4 -P $(JOBS) \
	    clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*' --header-filter='$(TIDY_HEADERS)' 2>&1) \
	    || status=1; \
	printf '%s\n' "$$tidy" | grep -vE '$(TIDY_NOISE)' | grep -v '^$$' || true; \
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
