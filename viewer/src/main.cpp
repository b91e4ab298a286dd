// bvviewer: the drawing viewer host.
#include "ViewerOptions.h"
#include "ViewerSession.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // A write beyond the file size limit (ulimit -f) fails with EFBIG, which the save reports,
  // instead of ending the viewer with every unsaved change.
  std::signal(SIGXFSZ, SIG_IGN);
  const ViewerOptionsParse parse =
      parseViewerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parse.error.empty()) {
    std::fprintf(stderr, "bvviewer: %s\n", parse.error.c_str());
    return 2;
  }
  if (parse.options.help) {
    std::fputs(viewerUsage().c_str(), stdout);
    return 0;
  }
  if (parse.options.version) {
    std::fputs(viewerVersion().c_str(), stdout);
    return 0;
  }
  return runViewer(parse.options, argc, argv);
}
