# Run with -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder>. HOME points
# into the scratch folder for both installs, so the real home is never touched.
file (REMOVE_RECURSE "${WORK_DIR}")

function (install_under prefix)
    execute_process (
        COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK_DIR}/home" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        RESULT_VARIABLE failed
        OUTPUT_QUIET)

    if (failed)
        message (FATAL_ERROR "cmake --install with the prefix ${prefix} failed")
    endif()
endfunction()

install_under ("~")
install_under ("${WORK_DIR}/usr")

set (expected
    home/.vst3/Driftwell2.vst3/Contents/*-linux/Driftwell2.so
    home/.vst/libDriftwell2.so
    usr/lib/vst3/Driftwell2.vst3/Contents/*-linux/Driftwell2.so
    usr/lib/vst/libDriftwell2.so)

foreach (pattern IN LISTS expected)
    file (GLOB found "${WORK_DIR}/${pattern}")

    if (NOT found)
        message (FATAL_ERROR "not installed: ${pattern}")
    endif()
endforeach()

file (GLOB_RECURSE installed "${WORK_DIR}/*.so")
list (LENGTH installed count)

if (NOT count EQUAL 4)
    message (FATAL_ERROR "installed elsewhere too: ${installed}")
endif()
