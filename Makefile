# Two commands do all the set-up: `make test` and `make play`.
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang-format libfreetype-dev fonts-arphic-uming libpng-dev
PLAY := build/play

.PHONY: all deps build test sanitize play soak bench fuzz fuzz-deps format format-check clean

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
# patcher starts it, against the local game server (tools/play/run-play):
# zkserver runs the installation's scenario (build/play/zkserver.ini) on a
# loopback address at the client's game port, which is fixed in the client
# (6877): PLAYHOST=free, the default, takes the first of 127.0.0.1,
# 127.0.0.2, ... where that port is free, so several runs share a machine
# (a second run at once plays in build/play-2); PLAYHOST=127.0.0.1 asks for
# that address alone. The installation's Server.ini names the address. The
# GUI stand-in's autopilot ([ZKGUI.Autopilot] of the main ini) plays the
# login road, then the step groups of STEPS on both sides (the autopilot's
# "Steps" and the server's --steps): STEPS=main, the default, the main road
# (the walk, a chat line, a fight, a bag item, a quest, leaving; about a
# minute); STEPS=all every group (some six minutes); STEPS=scene,walk those
# named, with the groups they need. A name that is no group is refused with
# the list of groups. The game closes when the last group is done, or after
# PLAYSECONDS seconds ([ZKGUI] "PlaySeconds"). The console shows each line
# of the autopilot as it plays, then a summary: each step passed, failed or
# not reached, where the play log (System/play.log), main.log, the server's
# log (zkserver.log) and the pictures (System/*.png) are, and the exit
# status, the client's: 2 when the road did not reach its end, with the
# step that failed and the last lines of the play log.
# PLAYARGS adds switches, e.g. PLAYARGS=LOG for the log on the console; it
# stays in build/play/System/main.log.
STEPS ?= main
PLAYSECONDS ?= $(if $(filter main,$(STEPS)),120,440)
PLAYHOST ?= free
play: build
	tools/play/run-play build/default $(PLAY) $(PLAYSECONDS) "$(STEPS)" $(PLAYHOST) $(PLAYARGS)

# The hostile-server soak (tools/soak/run-soak): the sample installation in
# build/soak, zkserver --hostile=SOAKSECONDS (on a free loopback address)
# against the client playing the road, which logs in again after every drop;
# then the drops, the relogins, the messages sent and the client's resident
# memory at each world entry. It fails when the client crashed or its road
# did not end, when a drop was not followed by a new entry, when an entry
# was not as clean as the first (SOAKUNCLEAN=warn only counts these), when
# fewer than SOAKDROPS drops came, or when the client's own memory (its
# anonymous pages less the fonts' glyph pages) grew by more than 10 % from
# the second entry (the first after a round of the flood) to the last
# (SOAKMEMORY=warn only says so). CI runs it for 60 s.
SOAKSECONDS ?= 60
SOAKDROPS ?= 3
SOAKUNCLEAN ?= fail
SOAKMEMORY ?= fail
soak: build
	UNCLEAN=$(SOAKUNCLEAN) MEMORY=$(SOAKMEMORY) tools/soak/run-soak build/default build/soak $(SOAKSECONDS) $(SOAKDROPS)

# The fuzz targets (tests/fuzz), built with clang, libFuzzer and the
# sanitizers in build/fuzz (-Werror as in the g++ build): each decoder of a
# family, and the receive target, replays its seeds and then fuzzes
# FUZZSECONDS seconds (the receive target four times as long, in two
# workers), FUZZJOBS runs at once (the machine's cores by default), going on
# after a finding; the run prints for each target its executions and
# coverage, and every crash, time-out, leak or allocation over the limit
# with the path of its reproducer, and fails if there was any. CI runs it,
# then tests/fuzz/run-planted. Only this target needs clang.
FUZZSECONDS ?= 30
FUZZJOBS ?= $(shell nproc)
FUZZPACKAGES := $(PACKAGES) clang libclang-rt-14-dev

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZPACKAGES)"

fuzz: fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_programs
	tests/fuzz/run-targets build/fuzz $(FUZZSECONDS) $(FUZZJOBS)

SOURCES = find launcher core engine platform tools tests bench -name '*.cpp' -o -name '*.h'

format:
	$(SOURCES) | xargs clang-format-14 -i

# Fails on any source that `make format` would change.
format-check: deps
	$(SOURCES) | xargs clang-format-14 --dry-run --Werror

clean:
	rm -rf build
