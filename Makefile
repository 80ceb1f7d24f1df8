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
# patcher starts it, against the local game server: zkserver runs the
# installation's scenario (build/play/zkserver.ini) on 127.0.0.1 at the
# client's game port, which the installation's Server.ini names, and the GUI
# stand-in's autopilot ([ZKGUI.Autopilot] of the main ini) plays the login
# road. The run ends by itself after PLAYSECONDS seconds ([ZKGUI]
# "PlaySeconds"; 0 runs until the player quits); the server is stopped
# whatever the client's end, then what the player saw (System/play.log), the
# event trace (System/EvtFlow.txt), the device log (Save/ZkDevice.log), the
# size of the role's flag cache (AllyFlags.data) and the server's log are
# printed, and the exit status is the client's.
# PLAYARGS adds switches, e.g. PLAYARGS=LOG for the log on the console; it
# stays in build/play/System/main.log. STEPS=scene,walk plays only these step
# groups after world entry, on both sides (the autopilot's "Steps" and the
# server's --steps); the default plays all.
PLAYSECONDS ?= 440
PLAYPORT := 6877
STEPS ?=
PLAYSTEPS = $(if $(STEPS),--steps=$(STEPS))
play: build
	build/default/tools/mkinstall $(PLAY) build/default/System --play-seconds=$(PLAYSECONDS) $(PLAYSTEPS)
	@rm -f $(PLAY)/System/play.log $(PLAY)/System/EvtFlow.txt $(PLAY)/zkserver.log $(PLAY)/[Ss]ave/ZkDevice.log; \
	build/default/tools/zkserver --port=$(PLAYPORT) --config=$(PLAY)/zkserver.ini $(PLAYSTEPS) </dev/null >$(PLAY)/zkserver.log 2>&1 & \
	server=$$!; trap 'kill $$server 2>/dev/null; wait $$server 2>/dev/null' EXIT; \
	for i in $$(seq 50); do grep -q listening $(PLAY)/zkserver.log && break; kill -0 $$server 2>/dev/null || break; sleep 0.1; done; \
	if ! grep -q listening $(PLAY)/zkserver.log; then echo "the local server did not start:"; cat $(PLAY)/zkserver.log; exit 1; fi; \
	(cd $(PLAY)/System && ./main NewWindow $(PLAYARGS)); status=$$?; \
	kill $$server 2>/dev/null; wait $$server 2>/dev/null; \
	echo "--- what the player saw ($(PLAY)/System/play.log):"; cat $(PLAY)/System/play.log 2>/dev/null; \
	echo "--- the event trace ($(PLAY)/System/EvtFlow.txt):"; \
	iconv -f CP950 -t UTF-8 $(PLAY)/System/EvtFlow.txt 2>/dev/null || cat $(PLAY)/System/EvtFlow.txt 2>/dev/null; \
	echo "--- the device log ($(PLAY)/Save/ZkDevice.log):"; cat $(PLAY)/[Ss]ave/ZkDevice.log 2>/dev/null; \
	echo "--- the role's alliance flag cache:"; find $(PLAY)/[Ss]ave -name AllyFlags.data -printf '%p: %s bytes\n' 2>/dev/null; \
	echo "--- the local server ($(PLAY)/zkserver.log):"; cat $(PLAY)/zkserver.log; exit $$status

# The hostile-server soak (tools/soak/run-soak): the sample installation in
# build/soak, zkserver --hostile=SOAKSECONDS against the client playing the
# road, then whether the client lived and exited with 0, its memory growth,
# and the server's and the client's counts. Not part of test or CI.
SOAKSECONDS ?= 60
soak: build
	tools/soak/run-soak build/default build/soak $(SOAKSECONDS) $(PLAYPORT)

# The fuzz targets (tests/fuzz), built with clang, libFuzzer and the
# sanitizers in build/fuzz (-Werror as in the g++ build): each decoder of a
# family, and the receive target, replays its seeds and then fuzzes
# FUZZSECONDS seconds (the receive target four times as long), FUZZJOBS runs
# at once (the machine's cores by default), going on after a finding; the
# run prints for each target its executions and coverage, and every crash,
# time-out, leak or allocation over the limit with the path of its
# reproducer, and fails if there was any. CI runs it. Only this target
# needs clang.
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
