// The whole run of zelbanje-export, shared by the program and its printing companion.
#pragma once

// The program with the print job of --print; zelbanje-export hands such a command line to it.
inline constexpr const char* printingProgram = "zelbanje-export-print";

// Reads the command line and does what it says; returns the exit status.
int exportMain(int argc, char** argv);
