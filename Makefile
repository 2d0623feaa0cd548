# The everyday commands. The build itself is CMake's: see CMakePresets.json.
JOBS ?= $(shell nproc)
export DUSTWATER_BAKE_JOBS ?= $(JOBS)

.PHONY: all run test sanitize shots bench package lint format clean packages

all: packages
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default -j $(JOBS)

run: all
	@build/dustwater $(ARGS)

test: all
	@ctest --preset default -j $(JOBS)

# Uses the files that the ordinary build has baked.
sanitize: all
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

shots: all
	@scripts/shots

bench: all
	@build/dustwater_bench $(ARGS)

# A Debian package of the game, in build/.
package: all
	@cd build && cpack

lint:
	@scripts/format --check
	@scripts/check-layers

format:
	@scripts/format

clean:
	rm -rf build

packages:
	@scripts/install-packages
