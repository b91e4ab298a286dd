// The voice player's templates, one per language.
#pragma once

#include <bvad/BvUiResource.h>

#include <vector>

[[nodiscard]] std::vector<BvUiDialogTemplate> VoicePlayerTemplates();
