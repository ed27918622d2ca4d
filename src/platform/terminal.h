#pragma once

// Lets a window program print to the terminal it was started from. On Windows a window program
// starts with no console: output that goes nowhere is sent to the parent's console, when there
// is one, while output already redirected (a pipe, a file) stays where it goes. Elsewhere the
// program has its terminal already and nothing changes. Called before anything is printed,
// and only where the program prints and ends: a console attached for the whole run would end
// the program on the terminal's Ctrl+C, without its closing sequence.
void printToStartingTerminal();
