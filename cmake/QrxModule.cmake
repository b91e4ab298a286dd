# qxn_add_qrx_module(NAME SOURCES...): a host module, a shared library named NAME.qrx
# that finds the libraries beside it through its run path.
function(qxn_add_qrx_module name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".qrx"
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
endfunction()
