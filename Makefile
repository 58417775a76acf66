# The two commands of the README: `make run` and `make test`.
# Both install the missing Debian packages first (listed in tools/debian-packages.txt).

BUILD      ?= build
BUILD_TYPE ?= Release
PACKAGES   := $(shell sed -e 's/\#.*//' tools/debian-packages.txt)
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
CMAKE_ARGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_FLAGS_RELEASE="-O2"

.PHONY: all deps configure build run test test-sanitize bench fuzz screenshots clean package

all: build

# Installs whichever of the named Debian packages are missing.
define install-missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing Debian packages:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: no display (DISPLAY is not set); start it from a desktop session."; exit 1; fi
	./$(BUILD)/shell/kalorin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# Every test again on a build with AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer; any finding fails its test. Leaks of Qt and the
# system libraries that are not ours are listed, with reasons, in tools/lsan.supp.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(BUILD)-sanitize --parallel $(JOBS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The core benchmarks, a button press and the graph window's drawing on the
# offscreen platform, and the program's start-up and peak memory against a
# bare Qt window on a display of its own (Xvfb, no window manager) with a
# session bus, as on a desktop.
bench: deps
	cmake -S . -B $(BUILD)-bench $(CMAKE_ARGS) -DKALORIN_GUI=ON -DKALORIN_TESTS=OFF -DKALORIN_BENCH=ON
	cmake --build $(BUILD)-bench --target kalorin_bench kalorin_press_bench kalorin_graph_bench kalorin_startup_bench --parallel $(JOBS)
	./$(BUILD)-bench/bench/kalorin_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)-bench/bench/kalorin_press_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)-bench/bench/kalorin_graph_bench
	xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' dbus-run-session -- ./$(BUILD)-bench/bench/kalorin_startup_bench

FUZZ_SECONDS ?= 600
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_C_COMPILER=clang -DKALORIN_GUI=OFF -DKALORIN_TESTS=OFF -DKALORIN_FUZZ=ON
	cmake --build $(BUILD)-fuzz --target kalorin_fuzz --parallel $(JOBS)
	mkdir -p $(BUILD)-fuzz/corpus
	./$(BUILD)-fuzz/fuzz/kalorin_fuzz -max_total_time=$(FUZZ_SECONDS) $(BUILD)-fuzz/corpus fuzz/corpus

# The Debian package, copied beside this Makefile: apt-get install ./kalorin_*.deb
package: build
	cmake --build $(BUILD) --target package
	rm -f kalorin_*.deb
	cp $(BUILD)/kalorin_*.deb .
	@for deb in kalorin_*.deb; do echo "make package: built $$deb; install it with: apt-get install ./$$deb"; done

screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/kalorin_screenshots docs/screenshots

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-sanitize

# Redraws every picture of assets/ (installs the generator's lettering fonts and PIL first; building needs none of them).
PICTURE_PACKAGES := python3-pil python3-fonttools fonts-paratype fonts-liberation2 fonts-urw-base35 fonts-bebas-neue fonts-comfortaa
.PHONY: pictures
pictures:
	$(call install-missing,$(PICTURE_PACKAGES))
	/usr/bin/python3 tools/make_pictures.py

# The GUI monkey: a seeded run of MONKEY_EVENTS events over all 21 windows on a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (build-monkey);
# any finding of the monkey or a sanitizer (leaks at its end included) fails it.
MONKEY_SEED    ?= 1
MONKEY_EVENTS  ?= 50000
MONKEY_SECONDS ?= 3600
.PHONY: monkey monkey-clean
monkey: deps
	cmake -S . -B $(BUILD)-monkey -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(BUILD)-monkey --target kalorin_monkey --parallel $(JOBS)
	cd $(BUILD)-monkey && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen \
	    MONKEY_SEED=$(MONKEY_SEED) MONKEY_EVENTS=$(MONKEY_EVENTS) MONKEY_SECONDS=$(MONKEY_SECONDS) \
	    ./tests/robustness/kalorin_monkey

clean: monkey-clean
monkey-clean:
	rm -rf $(BUILD)-monkey
