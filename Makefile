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

# A sample installation in build/play, and the program started in it as the
# patcher starts it. The run ends by itself after PLAYSECONDS seconds ([ZKGUI]
# "PlaySeconds" of its main ini; 0 runs until the player quits), then what the
# player saw is printed (System/play.log). PLAYARGS adds switches, e.g.
# PLAYARGS=LOG for the log on the console; it stays in build/play/System/main.log.
PLAYSECONDS ?= 5
play: build
	build/default/tools/mkinstall $(PLAY) build/default/System --play-seconds=$(PLAYSECONDS)
	cd $(PLAY)/System && rm -f play.log && ./main NewWindow $(PLAYARGS); status=$$?; \
	  echo "--- what the player saw ($(PLAY)/System/play.log):"; cat play.log 2>/dev/null; exit $$status

format:
	find launcher core engine platform tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format-14 -i

clean:
	rm -rf build
