// What every fuzz target shares. A target defines FuzzInput (and FuzzSetUp when it needs one); the
// support gives each target a private scratch folder (also its TMPDIR, HOME and settings folders)
// and aborts the run when an input makes the program write anywhere else or start a program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Runs once before the first input, with the guard not yet armed (font caches and the like may
// be made here).
void FuzzSetUp();
// Runs for every input, with the guard armed.
void FuzzInput(const std::uint8_t* Data, std::size_t Size);

// The target's private folder, ending without a separator.
const std::string& ScratchFolder();
// Writes Data to a file below the scratch folder and answers its path.
std::string WriteScratchFile(const std::string& Name, const std::uint8_t* Data, std::size_t Size);
