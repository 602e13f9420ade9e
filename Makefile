# Front door of the project: every command installs what it lacks, then builds.
#   make test            build and run every test (CTest)
#   make run [APP=...]   build and launch an editor (scenwright or savewright)
#   make bench           run the benchmarks and print the figures
#   make fuzz            run each fuzz target for a bounded time
#   make fuzz-ci         replay every fuzz corpus and fuzz each target for 30 s
#   make fuzz-coverage   replay the corpora with source coverage, list unreached page code
#   make fuzz-merge      minimise the fuzz corpora into the one kept in fuzz/seeds/
#   make test-sanitize   the test suite under AddressSanitizer and UBSan
#   make windows         cross-build the Windows programs and dist/Scenwright-Savewright-win64.zip
#   make test-windows    the Windows build's tests under Wine
#   make bench-windows   each Windows program's start to first paint under Wine
#   make install         install both programs with their desktop files (PREFIX, DESTDIR)
#   make package         build the Debian package and check it with lintian

APP ?= scenwright
BUILD ?= build
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
PREFIX ?=
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES = cmake g++ make ninja-build pkg-config libgtest-dev libgmock-dev googletest \
  libbenchmark-dev libjpeg62-turbo-dev libcli11-dev nlohmann-json3-dev qt6-base-dev libgl-dev \
  fonts-noto-cjk xvfb xauth xdotool openbox qt6-translations-l10n file dpkg-dev lintian \
  desktop-file-utils shared-mime-info
FUZZ_PACKAGES = clang libclang-rt-14-dev llvm
FUZZ_CMAKE = -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DWRIGHT_FUZZ=ON -DWRIGHT_GUI=OFF \
  -DWRIGHT_BENCH=OFF $(CMAKE_FLAGS)
# The Windows programs are cross-built with mingw-w64 and tested under Wine;
# GoogleTest is built for them from Debian's source package.
WINDOWS_PACKAGES = cmake make ninja-build g++-mingw-w64-x86-64-posix googletest wine64 wine \
  fonts-noto-cjk xvfb xauth xdotool openbox x11-utils imagemagick zip
WINDOWS_BUILD ?= build-windows


.PHONY: windows-deps windows-configure windows test-windows bench-windows
.PHONY: all deps fuzz-deps configure build test run bench fuzz fuzz-build fuzz-ci fuzz-coverage fuzz-merge test-sanitize install package format regen-tables regen-cp936 regen-big5 regen-pictures regen-sample regen-icons

all: build

deps:
	@./tools/install-deps.sh $(PACKAGES)

fuzz-deps:
	@./tools/install-deps.sh $(FUZZ_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@./tools/run-app.sh $(BUILD) $(APP)

# Benchmarks measure the optimised program, in a build folder of their own.
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target wright_bench
	@$(BENCH_BUILD)/bench/wright_bench

# CMake's install of the built tree: /usr/local unless PREFIX says otherwise;
# DESTDIR stages it elsewhere.
install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package, built optimised and hardened in a folder of its own, then
# checked by lintian (which fails the target on any error or warning).
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRIGHT_HARDEN=ON \
	  -DWRIGHT_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target scenwright savewright wright_packaging_files
	@rm -f $(PACKAGE_BUILD)/package/*.deb
	@cpack --config $(PACKAGE_BUILD)/CPackConfig.cmake -B $(PACKAGE_BUILD)/package
	@lintian --fail-on error,warning --display-info $(PACKAGE_BUILD)/package/*.deb
	@echo "lintian passed: $$(ls $(PACKAGE_BUILD)/package/*.deb)"

test-sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-sanitize CMAKE_FLAGS="-DWRIGHT_SANITIZE=ON -DWRIGHT_BENCH=OFF"

fuzz-build: fuzz-deps
	@cmake -S . -B build-fuzz $(FUZZ_CMAKE) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target wright_fuzz

fuzz: fuzz-build
	@./fuzz/run.sh build-fuzz

# Thirty seconds a target, four at once: each run replays the corpus first.
fuzz-ci: fuzz-build
	@FUZZ_SECONDS=30 FUZZ_JOBS=4 ./fuzz/run.sh build-fuzz

# The corpus each run grew, with the one kept in the tree, merged back into
# fuzz/seeds/TARGET/ (smallest inputs first), for CI to replay.
fuzz-merge: fuzz-build
	@./fuzz/merge.sh build-fuzz

fuzz-coverage: fuzz-deps
	@cmake -S . -B build-fuzz-coverage $(FUZZ_CMAKE) -DWRIGHT_FUZZ_COVERAGE=ON >/dev/null
	@cmake --build build-fuzz-coverage -j $(JOBS) --target wright_fuzz
	@FUZZ_JOBS=$(JOBS) ./fuzz/coverage.sh build-fuzz-coverage build-fuzz

windows-deps:
	@./tools/install-deps.sh $(WINDOWS_PACKAGES)

windows-configure: windows-deps
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DWRIGHT_BENCH=OFF $(CMAKE_FLAGS) >/dev/null

windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@./tools/windows/package.sh $(WINDOWS_BUILD) dist/Scenwright-Savewright-win64.zip

# A fresh Wine prefix for every run, made by the first test that needs it.
test-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@rm -rf $(WINDOWS_BUILD)/wineprefix $(WINDOWS_BUILD)/wineprefix.lock \
	  $(WINDOWS_BUILD)/wineprefix-desktop $(WINDOWS_BUILD)/wineprefix-desktop.lock
	@cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Start to first paint of each program under Wine against a minimal window.
bench-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@./tools/windows/on-display.sh ./tools/windows/bench/first-paint.sh $(CURDIR)/$(WINDOWS_BUILD)/wineprefix-bench $(CURDIR)/$(WINDOWS_BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Code-page tables are generated from the system's iconv and committed.
regen-tables: regen-cp936 regen-big5

regen-cp936:
	@mkdir -p $(BUILD)/gen && g++ -std=c++20 -O2 -o $(BUILD)/gen/GenerateCp936 tools/gen/cp936/GenerateCp936.cpp
	@$(BUILD)/gen/GenerateCp936 common/Cp936Table.cpp

# The BIG5 <-> GBK pair tables also need OpenCC (libopencc-dev) for t2s.
regen-big5:
	@mkdir -p $(BUILD)/gen && g++ -std=c++20 -O2 -o $(BUILD)/gen/GenerateBig5Tables \
	  tools/gen/big5/GenerateBig5Tables.cpp $$(pkg-config --cflags --libs opencc)
	@$(BUILD)/gen/GenerateBig5Tables save/document/Big5ToGbkTable.cpp save/document/GbkToBig5Table.cpp

# The programs' own pictures are drawn in code and committed as JPEG files.
regen-pictures: configure
	@cmake --build $(BUILD) --target picgen
	@$(BUILD)/tools/gen/pictures/picgen .

# The icons the desktop shows are the programs' letter tiles, rendered and committed;
# the Windows programs carry them packed into one .ico each (ImageMagick).
regen-icons: configure
	@cmake --build $(BUILD) --target icongen
	@$(BUILD)/tools/gen/icons/icongen .
	@for program in scenwright savewright; do \
	  convert $$(for size in 16 24 32 48 64 256; do echo packaging/icons/$${size}x$${size}/$$program.png; done) \
	    apps/windows/$$(echo $$program | sed 's/^./\u&/').ico; \
	done

# The sample scenario comes from the same builder the tests use.
regen-sample: configure
	@cmake --build $(BUILD) --target make-sample-scenario
	@$(BUILD)/tools/gen/sample/make-sample-scenario .
