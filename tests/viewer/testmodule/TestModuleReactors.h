// The test module's editor and document reactors: they print every notification.
#pragma once

namespace testmodule {
void addReactors();
void removeReactors();
}  // namespace testmodule
