// The module's dialog resources: the templates of each dialog, gathered for registration.
#include <dialogs/ModuleDialogTemplates.h>

#include "PictureViewerTemplates.h"
#include "TextEditDialogTemplates.h"

std::vector<BvUiDialogTemplate> ModuleDialogTemplates() {
  std::vector<BvUiDialogTemplate> templates = TextEditDialogTemplates();
  for (BvUiDialogTemplate& picture : PictureViewerTemplates())
    templates.push_back(std::move(picture));
  return templates;
}
