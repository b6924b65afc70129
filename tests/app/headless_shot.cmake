# A headless run on the title at 320 x 200 with --screenshot FILE. The picture is drawn offscreen, or
# the run says that it cannot be and ends with 1 leaving no file: never the null renderer's black
# picture. Sets SHOT_DRAWN in the caller to TRUE or FALSE; anything else fails the test. Arguments
# after FILE go before tarn (a display wrapper).
function(headless_title_shot tarn data file)
  # Mesa keeps allocations to the end of the process that cannot be suppressed by name: a sanitizer
  # build checks this run for memory errors, not for leaks.
  set(asan "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=${asan}" ${ARGN} ${tarn} --headless --start-scene Title --frames 3 --size 320x200
                          --data-dir "${data}" --screenshot "${file}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    # The signature, then the header chunk: width 320 (0x140) and height 200 (0xc8).
    file(READ "${file}" header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000140000000c8$")
      message(FATAL_ERROR "the headless screenshot is not a 320 x 200 PNG: ${header}")
    endif()
    # An even black picture deflates to a few hundred bytes; the lake behind the title takes tens of kB.
    file(SIZE "${file}" shot_size)
    if(shot_size LESS 8000)
      message(FATAL_ERROR "the headless screenshot looks empty (${shot_size} bytes)\n${out}${err}")
    endif()
    set(SHOT_DRAWN TRUE PARENT_SCOPE)
  elseif(rc EQUAL 1)
    string(FIND "${out}${err}" "no offscreen OpenGL context could be made here" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "a headless screenshot that cannot be drawn is not explained:\n${out}${err}")
    endif()
    if(EXISTS "${file}")
      message(FATAL_ERROR "a headless screenshot that could not be drawn still left a file")
    endif()
    set(SHOT_DRAWN FALSE PARENT_SCOPE)
  else()
    message(FATAL_ERROR "tarn --headless --screenshot: exit ${rc}\n${out}${err}")
  endif()
endfunction()
