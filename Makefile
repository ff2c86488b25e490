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

# A test that fails gets two more runs (its failure is still printed): the desktop and end-to-end
# cases wait on real X servers and processes, which a busy machine can stretch past their waits.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --repeat until-pass:3

run: build
	@bus=; [ -n "$$DBUS_SESSION_BUS_ADDRESS" ] || bus="dbus-run-session --"; \
	if [ -z "$$DISPLAY" ]; then xvfb-run -a $$bus $(BUILD)/bin/orvane; else $$bus $(BUILD)/bin/orvane; fi

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done
	@for s in bench/bench_*.sh; do [ -x "$$s" ] && "$$s" $(BUILD); done

clean:
	rm -rf $(BUILD)
