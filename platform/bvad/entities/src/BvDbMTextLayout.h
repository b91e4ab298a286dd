// The runs and strokes of a formatted multi-line text: their checks and their filing.
#pragma once

#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbMTextRun.h>

#include <vector>

[[nodiscard]] bool bvMTextRunIsValid(const BvDbMTextRun& run);
[[nodiscard]] bool bvMTextStrokeIsValid(const BvDbMTextStroke& stroke);

// Written as the members "runs" and "strokes", only when there are runs.
void bvWriteMTextLayout(BvDbDwgFiler& filer, const std::vector<BvDbMTextRun>& runs,
                        const std::vector<BvDbMTextStroke>& strokes);
// Both members optional; a run or stroke that is not valid fails the read.
[[nodiscard]] bool bvReadMTextLayout(BvDbDwgFiler& filer, std::vector<BvDbMTextRun>& runs,
                                     std::vector<BvDbMTextStroke>& strokes);
