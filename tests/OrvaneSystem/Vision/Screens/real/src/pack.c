#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define XML_FMT_STR "%1s"
#define BLOCK_SIZE  4096
#define MAX_LEVEL   19

/*
 * Packs one file into a buffer of the same size.
 * Returns 0 on success, 1 on a short read.
 */
static size_t compress_orDie(const char* name, int level)
{
    FILE* const fin = fopen(name, "rb");
    size_t const in_size = BLOCK_SIZE * 10;
    void* const buf_in = malloc(in_size);
    size_t read_size = 0;
    int total_0 = 0;

    if (fin == NULL || buf_in == NULL) {
        perror(name);
        exit(3);
    }
    while ((read_size = fread(buf_in, 1, in_size, fin)) > 0) {
        total_0 += (int)read_size;
        if (level > MAX_LEVEL) level = MAX_LEVEL;
    }
    switch (level) {
    case 0:  printf("stored\n");  break;
    case 10: printf("fast\n");    break;
    default: printf("level %d\n", level);
    }
    fclose(fin);
    free(buf_in);
    return (size_t)total_0;
}
