// The module's dialog resources: the templates of each dialog, gathered for registration.
#include <dialogs/ModuleDialogTemplates.h>

#include "PictureViewerTemplates.h"
#include "ProgressDialogTemplates.h"
#include "SelectEntityDialogTemplates.h"
#include "TextEditDialogTemplates.h"
#include "VideoViewerTemplates.h"
#include "VoicePlayerTemplates.h"

// Joins the groups of templates into one flat list, beginning with the text edit dialog's. Each
// group is taken by value because the elements of an initializer list are const; the copy is what
// allows its templates to be moved out.
std::vector<BvUiDialogTemplate> ModuleDialogTemplates() {
  std::vector<BvUiDialogTemplate> templates = TextEditDialogTemplates();
  for (std::vector<BvUiDialogTemplate> more :
       {PictureViewerTemplates(), ProgressDialogTemplates(), VoicePlayerTemplates(),
        VideoViewerTemplates(), SelectEntityDialogTemplates()})
    for (BvUiDialogTemplate& dialog : more)
      templates.push_back(std::move(dialog));
  return templates;
}
