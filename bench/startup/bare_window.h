#pragma once

// The floor for a start-up: a Material window with one button, reporting its first frame the way
// the client does. Returns the process's exit code.
int runBareWindow(int argc, char *argv[]);
