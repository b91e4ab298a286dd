# cmake --install: the viewer, qxnote, libbvad, the modules and their data files in one folder,
# lib/bvviewer under the prefix, as they are in the build's bin folder, since the viewer finds
# its modules beside itself and each binary finds libbvad through the run path $ORIGIN.
# bin/bvviewer and bin/qxnote link to them.
include(GNUInstallDirs)
set(QXN_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/bvviewer)
install(TARGETS bvviewer qxnote bvad QXNoteObject QXNoteKernel bvreview
        RUNTIME DESTINATION ${QXN_INSTALL_DIR}
        LIBRARY DESTINATION ${QXN_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/platform/bvad/data/bvadiso.lin
              ${PROJECT_SOURCE_DIR}/kernel/data/bvad.ini ${QXN_DXF_IMPORTER_SOURCE}
              ${QXN_DXF_IMPORTER_COMPANIONS}
        DESTINATION ${QXN_INSTALL_DIR})
# The licence and the third-party notices go with the programs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(program bvviewer qxnote)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK \"../${QXN_INSTALL_DIR}/${program}\" \"\${bin}/${program}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${program} -> ../${QXN_INSTALL_DIR}/${program}\")")
endforeach()
