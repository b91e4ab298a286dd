# AddressSanitizer and UndefinedBehaviorSanitizer for the test build.
if(QXN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Linked into the programs of the sanitizer build (tests and the viewer): the leak checker's
# suppressions for third-party one-time allocations. Empty without sanitizers.
add_library(qxn_leak_suppressions INTERFACE)
if(QXN_SANITIZE)
  target_sources(qxn_leak_suppressions INTERFACE ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
endif()
