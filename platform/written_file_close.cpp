/*
 * Closes through fclose, passing its result and errno on unchanged.
 */
#include "regular_file_writing.h"

int close_written_file(std::FILE* file) { return std::fclose(file); }
