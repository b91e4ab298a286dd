// The module's dialog resources, registered with the host under the module's resource handle.
#pragma once

#include <bvad/BvUiResource.h>

#include <vector>

// Every dialog template of the module, in every language it carries.
[[nodiscard]] std::vector<BvUiDialogTemplate> ModuleDialogTemplates();
