BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build test run bench check-sanitized fuzz clean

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

# The unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own;
# not part of make test. The first report of either ends the test that made it.
SANITIZED_BUILD ?= build-sanitized
check-sanitized: deps
	@cmake -S . -B $(SANITIZED_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON >/dev/null
	@nice -n 10 cmake --build $(SANITIZED_BUILD) -j $(JOBS) --target unit_tests
	@ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZED_BUILD) -E '^e2e\.' --output-on-failure -j $(JOBS)

# Every fuzz target under libFuzzer for FUZZ_SECONDS each, from its corpus in the source tree, in a
# clang build folder of its own; not part of make test (which replays the corpora). A blow-up in
# memory is a finding as a crash is: each runs under a limit of resident memory and of any one
# allocation. What they find is left in $(FUZZ_BUILD)/findings/<target>; replay one with the target
# from the usual build.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_TARGETS ?= cloud_folder:cloud-folder image_readers:image-readers rich_text:rich-text \
  desktop_entries:desktop-entries markdown_notes:markdown-notes rules:rules roadmap_payload:roadmap-payload
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON >/dev/null
	@nice -n 10 cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(foreach t,$(FUZZ_TARGETS),fuzz_$(firstword $(subst :, ,$(t))))
	@found=0; for t in $(FUZZ_TARGETS); do \
	  target=$${t%%:*}; corpus=$${t#*:}; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$corpus $(FUZZ_BUILD)/findings/$$target; \
	  echo "fuzz_$$target: $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/bin/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=16384 \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/$$target/ $(FUZZ_BUILD)/corpus/$$corpus tests/fuzz/corpus/$$corpus \
	    || found=1; \
	done; exit $$found

clean:
	rm -rf $(BUILD)
