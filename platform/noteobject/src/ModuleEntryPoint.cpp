// The module's entry points for the host's loader. The note classes register themselves when
// the library is mapped and unregister when it is unmapped, so the messages have nothing to
// set up; the module serves every open drawing alike.
#include <noteobject/NoteObjectExport.h>

#include <bvad/BvRxDynamicLinker.h>

extern "C" QXNOTEOBJECT_API int bvrxEntryPoint(int message, void* appId) {
  if (message == BvRx::kInitAppMsg)
    static_cast<void>(bvrxDynamicLinker()->registerAppMDIAware(appId));
  return 0;
}

extern "C" QXNOTEOBJECT_API int bvrxGetApiVersion() { return BvRx::bvrxGetApiVersion(); }
