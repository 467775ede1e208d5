// The whole run of zelbanje-export, shared by the program and its printing companion.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "export/export_options.h"
#include "platform/english_words.h"

// The program with the print job of --print; zelbanje-export hands such a command line to it.
inline constexpr const char* printingProgram = "zelbanje-export-print";
// The program that draws with Qt (the pictures and the thumbnails);
// zelbanje-export itself never loads Qt's GUI library and hands such command lines to it.
inline constexpr const char* qtProgram = "zelbanje-export-qt";

// What a program with Qt adds to the run. startQt starts Qt's GUI application for the
// program name and returns what keeps it alive; englishWords gives the English texts built
// into that program (zelbanje-export itself loads them from their library).
struct QtPaths {
  std::shared_ptr<void> (*startQt)(char* programName);
  std::string (*writeThumbnail)(const ThumbnailCommand& options);
  LoadedEnglishWords (*englishWords)();
};

// How a run ends once its work is done. AtOnce leaves the process without taking Qt and the
// static objects down: every output is complete and synced by then, and that teardown (the
// font database, the plug-ins) is a tenth of a short run. The printing program ends as usual.
enum class RunEnd { Normally, AtOnce };

// Reads the command line and does what it says; returns the exit status. Without qt, what Qt
// draws is handed to qtProgram.
int exportMain(int argc, char** argv, RunEnd end = RunEnd::Normally, const QtPaths* qt = nullptr);
