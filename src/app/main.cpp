/*
 * Passes the arguments after the program's name to RunProgram, whose result is the exit status.
 */
#include "app/program.h"

int main(int argc, char** argv) { return dw::RunProgram({argv + 1, argv + argc}); }
