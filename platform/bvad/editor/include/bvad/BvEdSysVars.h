// System variables of the editor, read by name.
#pragma once

#include <bvad/BvResbuf.h>

// Status codes of the editor's calls.
inline constexpr int RTNORM = 5100;
inline constexpr int RTNONE = 5000;
inline constexpr int RTCAN = -5002;
inline constexpr int RTERROR = -5001;

// Fills result with the variable's value and answers RTNORM, or RTERROR for an unknown name.
// DWGTITLED (int16), DWGPREFIX and DWGNAME (strings) follow the working database's file;
// TILEMODE (int16) is 1 while the "Model" layout is current; CVPORT (int16) comes from the view.
int bvedGetVar(const wchar_t* name, BvResbuf* result);
