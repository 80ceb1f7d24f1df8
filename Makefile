# Two commands do all the set-up: `make test` and `make play`.
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang-format
PLAY := build/play

.PHONY: all deps build test sanitize play bench format clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "Missing Debian packages:$$missing (install them, e.g. sudo apt-get install$$missing)"; exit 1; fi; \
	fi

build/default/CMakeCache.txt: | deps
	cmake --preset default

build: deps build/default/CMakeCache.txt
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize

bench: build
	build/default/bench/bench_zk

play: build
	build/default/tools/mkinstall/mkinstall $(PLAY) build/default/System
	cd $(PLAY)/System && ./main NewWindow $(PLAYARGS); status=$$?; \
	  [ -f play.log ] && cat play.log; exit $$status

format:
	find launcher core engine platform tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format-14 -i

clean:
	rm -rf build
