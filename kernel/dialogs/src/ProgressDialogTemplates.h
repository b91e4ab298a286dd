// The download progress dialog's templates, one per language.
#pragma once

#include <bvad/BvUiResource.h>

#include <vector>

[[nodiscard]] std::vector<BvUiDialogTemplate> ProgressDialogTemplates();
