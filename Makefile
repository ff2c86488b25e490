BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build test run bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The end-to-end cases run beside the build of the unit tests; scripts/run-tests says how.
test: configure
	@scripts/run-tests $(BUILD) $(JOBS)

run: build
	@bus=; [ -n "$$DBUS_SESSION_BUS_ADDRESS" ] || bus="dbus-run-session --"; \
	if [ -z "$$DISPLAY" ]; then xvfb-run -a $$bus $(BUILD)/bin/orvane; else $$bus $(BUILD)/bin/orvane; fi

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done
	@for s in bench/bench_*.sh; do [ -x "$$s" ] && "$$s" $(BUILD); done

clean:
	rm -rf $(BUILD)
