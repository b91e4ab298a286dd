// The templates of the dialog that asks which kind of object a mixed selection keeps.
#pragma once

#include <bvad/BvUiResource.h>

#include <vector>

// 1012 (filed as Korean, English texts), 1011 (English) and 1007 (Chinese).
[[nodiscard]] std::vector<BvUiDialogTemplate> SelectEntityDialogTemplates();
