// The module's dialog resources: the templates of each dialog, gathered for registration.
#include <dialogs/ModuleDialogTemplates.h>

#include "TextEditDialogTemplates.h"

std::vector<BvUiDialogTemplate> ModuleDialogTemplates() { return TextEditDialogTemplates(); }
