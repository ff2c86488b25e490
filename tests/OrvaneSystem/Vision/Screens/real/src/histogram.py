import sys
from collections import Counter

BIN_WIDTH = 10
MAX_ROWS = 60


def read_values(path):
    values = []
    with open(path) as stream:
        for line in stream:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            values.append(float(line))
    return values


def bin_counts(values, width=BIN_WIDTH):
    counts = Counter()
    for value in values:
        counts[int(value // width) * width] += 1
    return counts


def print_histogram(counts, max_rows=MAX_ROWS):
    top = max(counts.values(), default=0)
    for start in sorted(counts)[:max_rows]:
        bar_len = counts[start] * 50 // top if top else 0
        print(f"{start:6.0f} | {'#' * bar_len} {counts[start]}")


if __name__ == "__main__":
    data = read_values(sys.argv[1])
    print_histogram(bin_counts(data))
