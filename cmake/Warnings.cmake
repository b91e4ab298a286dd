# Warnings every target of the project builds with; QXN_WERROR makes them errors (CI builds).
option(QXN_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(QXN_WERROR)
  add_compile_options(-Werror)
endif()
