#include "builder/UShipwright.h"

int main(int argc, char** argv) { return MainProgramBlock(argc, argv); }
