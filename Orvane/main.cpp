#include <cstdio>

int main() {
    std::puts("Orvane: the application shell is not built yet.");
    return 0;
}
