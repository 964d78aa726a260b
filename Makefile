# Two commands for a fresh machine: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug

.PHONY: run test deps release debug tsan bench lint fuzz clean perf windows windows-test package \
  package-test windows-installer windows-installer-test

deps:
	@./scripts/install-deps

release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	@cd $(RELEASE_DIR)/bin && ./morvane

debug: deps
	@cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_WERROR=ON >/dev/null
	@cmake --build $(DEBUG_DIR) -j $(JOBS)

test: debug
	@cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

tsan: deps
	@cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TSAN=ON >/dev/null
	@cmake --build build/tsan -j $(JOBS)
	@cd build/tsan && ctest --output-on-failure -L engine --timeout 600

bench: release
	@for b in $(RELEASE_DIR)/bin/*_bench; do [ -x "$$b" ] && "$$b"; done

lint:
	@./scripts/lint

fuzz: deps
	@./scripts/fuzz 60

# The Windows build: morvane.exe cross-compiled with mingw-w64, the clips and sounds drawn on this
# machine beside it, and a zip of the three for players.
WINDOWS_DIR := build/windows
windows: deps
	@cmake -S . -B build/host-tools -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF >/dev/null
	@cmake --build build/host-tools -j $(JOBS) --target assets
	@cmake -S . -B build/windows-cross -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DMORVANE_HOST_ASSETS=$(CURDIR)/build/host-tools/bin >/dev/null
	@cmake --build build/windows-cross -j $(JOBS)
	@rm -rf $(WINDOWS_DIR) && mkdir -p $(WINDOWS_DIR)
	@cp build/windows-cross/bin/morvane.exe $(WINDOWS_DIR)/
	@cp -r build/host-tools/bin/clp build/host-tools/bin/wav $(WINDOWS_DIR)/
	@cd $(WINDOWS_DIR) && cmake -E tar cf ../morvane-windows.zip --format=zip morvane.exe clp wav
	@echo "Built $(WINDOWS_DIR)/morvane.exe and build/morvane-windows.zip"

windows-test: windows
	@./scripts/windows-test

# The Windows installer (CPack's NSIS generator and makensis) from the cross build above.
windows-installer: windows
	@cd build/windows-cross && cpack -G NSIS >/dev/null
	@cp build/windows-cross/packages/morvane-setup.exe build/
	@echo "Built build/morvane-setup.exe"

windows-installer-test: windows-installer
	@./scripts/windows-installer-test build/morvane-setup.exe

# The Debian package: a release build with Debian's hardening flags and its layout for games
# (programs in /usr/games, pictures in /usr/share/games/morvane), the game without the tests,
# made by CPack's DEB generator.
PACKAGE_DIR := build/package
package: deps
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF \
	  -DMORVANE_BENCH=OFF -DMORVANE_GAMES_LAYOUT=ON \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@rm -f $(PACKAGE_DIR)/packages/*.deb
	@cd $(PACKAGE_DIR) && cpack -G DEB >/dev/null
	@rm -f build/morvane_*.deb && cp $(PACKAGE_DIR)/packages/*.deb build/
	@echo "Built $$(ls build/morvane_*.deb)"

# The package checked as Debian checks it (lintian) and played from its unpacked files.
package-test: package
	@./scripts/package-test build/morvane_*_amd64.deb

clean:
	rm -rf build

# Installs the release build under PREFIX (bin/, share/morvane/, the desktop entry and icons).
PREFIX ?= /usr/local
.PHONY: install
install: release
	@cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The soak: GAMES bot games through the whole program on the sanitizer build, checked one by one.
GAMES ?= 200
.PHONY: soak
soak: debug
	@$(DEBUG_DIR)/bin/morvane-soak --games $(GAMES)

# The figures of the real program under Xvfb: CPU, presents and memory while the bot plays at
# speed 4, and the start-up times (bench/perf says how).
perf: release
	@./bench/perf $(RELEASE_DIR)
