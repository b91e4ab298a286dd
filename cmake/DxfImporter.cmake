# The DXF importer: a Python program run by the viewer, with an interpreter that can import
# ezdxf. The interpreter is found here, once, not whatever python3 comes first on PATH when the
# viewer runs: /usr/bin/python3 (Debian's, with python3-ezdxf) is tried first, then python3 on
# PATH. Without one the project still builds, and the viewer says why a DXF cannot be opened.
set(QXN_DXF_PYTHON "" CACHE FILEPATH "A Python interpreter that can import ezdxf (searched when empty)")

function(qxn_python_has_ezdxf interpreter result)
  execute_process(COMMAND ${interpreter} -I -c "import ezdxf"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(NOT QXN_DXF_PYTHON)
  find_program(QXN_PATH_PYTHON3 NAMES python3)
  foreach(candidate /usr/bin/python3 ${QXN_PATH_PYTHON3})
    if(EXISTS ${candidate})
      qxn_python_has_ezdxf(${candidate} found)
      if(found)
        set(QXN_DXF_PYTHON ${candidate} CACHE FILEPATH
            "A Python interpreter that can import ezdxf (searched when empty)" FORCE)
        break()
      endif()
    endif()
  endforeach()
endif()
if(QXN_DXF_PYTHON)
  message(STATUS "DXF importer: ${QXN_DXF_PYTHON}")
else()
  message(WARNING "No Python with ezdxf found (apt-get install python3-ezdxf): the viewer will "
                  "not open DXF drawings")
endif()

set(QXN_DXF_IMPORTER_SOURCE ${PROJECT_SOURCE_DIR}/tools/dxfimport/bvdxfimport.py)
# The importer's own modules, which lie beside it wherever it goes.
set(QXN_DXF_IMPORTER_MODULES ${PROJECT_SOURCE_DIR}/tools/dxfimport/bvdxffills.py)
