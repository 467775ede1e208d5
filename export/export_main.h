// The whole run of zelbanje-export, shared by the program and its printing companion.
#pragma once

// The program with the print job of --print; zelbanje-export hands such a command line to it.
inline constexpr const char* printingProgram = "zelbanje-export-print";

// How a run ends once its work is done. AtOnce leaves the process without taking Qt and the
// static objects down: every output is complete and synced by then, and that teardown (the
// font database, the plug-ins) is a tenth of a short run. The printing program ends as usual.
enum class RunEnd { Normally, AtOnce };

// Reads the command line and does what it says; returns the exit status.
int exportMain(int argc, char** argv, RunEnd end = RunEnd::Normally);
