// Prompts on the command line: blocking calls that wait for the user's answer in the editor's
// input loop.
#pragma once

#include <bvad/BvEdSysVars.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

// A command string posted with bvedPostCommand ended the prompt (RTNORM, RTNONE, RTCAN and
// RTERROR are in BvEdSysVars.h).
inline constexpr int RTPOSTED = -5009;

// Each prompt prints its text through bvutPrintf and waits. Escape, and the end of the input,
// answer RTCAN and mark the running command cancelled.

// A point in user coordinates: RTNORM with result; RTNONE for Enter; RTPOSTED when a posted
// command string arrived. A typed "x,y", "x,y,z" or polar "d<angle" (degrees) is a point, and
// "@dx,dy[,dz]" or "@d<angle" one relative to the last point (BvEdView::lastPoint); a mouse
// press is a click. The point taken becomes the last point. basePoint (user coordinates, or
// null) is where a rubber band would start.
int bvedGetPoint(const BvGePoint3d* basePoint, const wchar_t* prompt, BvGePoint3d& result);

// A distance: a number, or with basePoint a second point (typed as at bvedGetPoint, and then the
// last point) whose distance from it is taken.
// RTNORM, RTNONE for Enter, RTCAN, RTPOSTED.
int bvedGetDist(const BvGePoint3d* basePoint, const wchar_t* prompt, double& result);

// A number. RTNORM, RTNONE for Enter, RTCAN, RTPOSTED.
int bvedGetReal(const wchar_t* prompt, double& result);

// A text or keyword: a typed word or line, as typed. RTNORM (also for an empty answer, when
// result is empty), RTCAN, RTPOSTED.
int bvedGetString(const wchar_t* prompt, BvString& result);
