// The templates of the text edit dialog.
#pragma once

#include <bvad/BvUiResource.h>

#include <vector>

// The Korean, Chinese and English templates, alike but for their texts.
[[nodiscard]] std::vector<BvUiDialogTemplate> TextEditDialogTemplates();
