# Installs the library into a fresh prefix, builds the caller against it one way (WAY is
# pkg-config or find_package), runs it and checks that it was linked by the SONAME.
# Arguments: BUILD_DIR, WORK_DIR, WAY, C_COMPILER, GENERATOR, CALLER_FLAGS (the sanitizer
# flags of the build, which the caller needs as well when the library carries them).
foreach(arg BUILD_DIR WORK_DIR WAY C_COMPILER GENERATOR)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "${arg} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component tintmill)
file(GLOB_RECURSE pc_files ${prefix}/tintmill.pc)
if(NOT pc_files)
  message(FATAL_ERROR "no tintmill.pc installed under ${prefix}")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
separate_arguments(flags UNIX_COMMAND "${CALLER_FLAGS}")

set(caller ${WORK_DIR}/caller)
if(WAY STREQUAL "pkg-config")
  # Only the installed tree is searched, so nothing else can answer.
  set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
  unset(ENV{PKG_CONFIG_PATH})
  run(pkg-config --cflags --libs tintmill)
  separate_arguments(pc_flags UNIX_COMMAND "${output}")
  run(${C_COMPILER} ${flags} ${CMAKE_CURRENT_LIST_DIR}/caller.c ${pc_flags} -o ${caller})
elseif(WAY STREQUAL "find_package")
  run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
      "-DCMAKE_C_FLAGS=${CALLER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CALLER_FLAGS}")
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
  set(caller ${WORK_DIR}/build/caller)
else()
  message(FATAL_ERROR "WAY must be pkg-config or find_package, not ${WAY}")
endif()

run(readelf -d ${caller})
if(NOT output MATCHES "\\(NEEDED\\)[^\n]*\\[libtintmill\\.so\\.1\\]")
  message(FATAL_ERROR "the caller does not need libtintmill.so.1:\n${output}")
endif()
set(ENV{LD_LIBRARY_PATH} ${lib_dir})
run(${caller})
message(STATUS "${output}")
