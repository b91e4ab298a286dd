// The script's review exchange: "@export pdf FILE [LAYOUT]", "@export csv FILE" and
// "@import pdf FILE".
#pragma once

#include <string>
#include <string_view>

class ScriptReader;

struct ReviewExchangeLine {
  std::string wrongLine;  // why the line is wrong; empty when it ran
  bool failed = false;    // the exchange ran and failed (its line is printed)
};

// Runs the directive name ("@export" or "@import") with its argument on the current drawing;
// FILE is relative to the script's folder.
[[nodiscard]] ReviewExchangeLine runReviewExchangeDirective(std::string_view name,
                                                            std::string_view argument,
                                                            const ScriptReader& reader);
