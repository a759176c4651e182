/*
 * Hands the command line to Kivora::run() and returns its exit code.
 */
#include "App/Application.h"

int main(int argc, char** argv) { return Kivora::run(argc, argv); }
