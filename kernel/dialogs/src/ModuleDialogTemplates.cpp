// The module's dialog resources: the templates of each dialog, gathered for registration.
#include <dialogs/ModuleDialogTemplates.h>

#include "SelectEntityDialogTemplates.h"
#include "TextEditDialogTemplates.h"

std::vector<BvUiDialogTemplate> ModuleDialogTemplates() {
  std::vector<BvUiDialogTemplate> templates = TextEditDialogTemplates();
  for (BvUiDialogTemplate& dialog : SelectEntityDialogTemplates())
    templates.push_back(std::move(dialog));
  return templates;
}
