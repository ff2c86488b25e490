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

# Unit tests run once. An end-to-end case that fails gets one more run (tests/e2e/one-retry), and
# every case that needed it is named at the end, whatever the outcome.
test: build
	@rm -rf $(BUILD)/e2e-retried.txt $(BUILD)/e2e-retried; \
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS); status=$$?; \
	if [ -s e2e-retried.txt ]; then echo "End-to-end cases that needed a second run (first outputs in $(BUILD)/e2e-retried/):"; sed 's/^/  /' e2e-retried.txt; fi; \
	exit $$status

run: build
	@bus=; [ -n "$$DBUS_SESSION_BUS_ADDRESS" ] || bus="dbus-run-session --"; \
	if [ -z "$$DISPLAY" ]; then xvfb-run -a $$bus $(BUILD)/bin/orvane; else $$bus $(BUILD)/bin/orvane; fi

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done
	@for s in bench/bench_*.sh; do [ -x "$$s" ] && "$$s" $(BUILD); done

clean:
	rm -rf $(BUILD)
