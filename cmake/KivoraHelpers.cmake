# kivora_area(<target> <dir> [DEPS ...] [EXCLUDE <file> ...]) - a static
# library made of every source file in <dir> and its sub-folders, but the
# listed ones (paths relative to <dir>).
function(kivora_area target)
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_x ${A_EXCLUDE})
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_x})
  endforeach()
  add_library(${target} STATIC ${_src})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_DEPS})
endfunction()

# kivora_tests(<label> [DEPS ...]) - one QtTest executable per tst_*.cpp in
# the current folder, registered in CTest under <label>.
function(kivora_tests label)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  # The shared corpus lies beside the checkout, or beside the folder of
  # work trees the checkout is one of.
  set(_corpus ${PROJECT_SOURCE_DIR}/../shared/corpus)
  if(NOT EXISTS ${_corpus} AND EXISTS ${PROJECT_SOURCE_DIR}/../../shared/corpus)
    get_filename_component(_corpus ${PROJECT_SOURCE_DIR}/../../shared/corpus ABSOLUTE)
  endif()
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    add_executable(${_name} ${_t})
    target_link_libraries(${_name} PRIVATE kivora_testsupport Qt6::Test ${A_DEPS})
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES LABELS ${label}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OMP_THREAD_LIMIT=1;KIVORA_CORPUS=${_corpus}"
      TIMEOUT 900)
  endforeach()
endfunction()
