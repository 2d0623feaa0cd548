# The everyday commands. The build itself is CMake's: see CMakePresets.json.
JOBS ?= $(shell nproc)
export DUSTWATER_BAKE_JOBS ?= $(JOBS)

.PHONY: all run test sanitize sanitized soak campaign shots bench package lint format clean packages

all: packages
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default -j $(JOBS)

run: all
	@build/dustwater $(ARGS)

test: all
	@ctest --preset default -j $(JOBS)

# Uses the files that the ordinary build has baked.
sanitized: all
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	@cmake --build --preset sanitize -j $(JOBS)

sanitize: sanitized
	@ctest --preset sanitize -j $(JOBS)

# Hours of random play, kills, scene changes and fuzzing under the sanitizers, and the campaign's
# play-through under them too; CI leaves all of it out. SOAK_JOBS runs so many at once.
SOAK_JOBS ?= 3
soak: sanitized
	@ctest --preset soak -j $(SOAK_JOBS)
	@ctest --test-dir build/sanitize -L campaign -V --no-tests=error --timeout 14400

# The whole story in one save, twice with one seed: a few minutes, which `make test` leaves out and
# CI runs after it.
campaign: all
	@ctest --preset campaign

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
