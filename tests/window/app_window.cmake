# Runs tarn with a window for a second of frames: it must exit cleanly, save as a pause does and
# write the last frame as a PNG of the window's size.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Headless, the screenshot is drawn offscreen (or, on this display, in a hidden window) at the
# screen size, 320 x 200, and shows the title's lake rather than a black picture.
execute_process(COMMAND ${DISPLAY_RUN} ${TARN} --headless --data-dir "${WORK}/headless" --start-scene Title
                        --frames 3 --size 320x200 --screenshot "${WORK}/headless.png"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "no offscreen OpenGL context could be made" nocontext)
if(NOT nocontext EQUAL -1)
  message(STATUS "skipped: no OpenGL context could be made\n${out}${err}")
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tarn --headless --screenshot: exit ${rc}\n${out}${err}")
endif()
file(READ "${WORK}/headless.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000140000000c8$")
  message(FATAL_ERROR "the headless screenshot is not a 320 x 200 PNG: ${header}")
endif()
file(SIZE "${WORK}/headless.png" shot_size)
if(shot_size LESS 8000)
  message(FATAL_ERROR "the headless screenshot looks empty (${shot_size} bytes)\n${out}${err}")
endif()
execute_process(COMMAND ${DISPLAY_RUN} ${TARN} --data-dir "${WORK}/data" --frames 30 --size 400x300
                        --screenshot "${WORK}/shot.png"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "no window could be opened" nowindow)
if(NOT nowindow EQUAL -1)
  message(STATUS "skipped: no display could be made\n${out}${err}")
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tarn with a window: exit ${rc}\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/data/player.dat")
  message(FATAL_ERROR "closing the window saved nothing\n${out}${err}")
endif()
file(READ "${WORK}/shot.png" header LIMIT 24 HEX)
# The signature, then the header chunk: width 400 (0x190) and height 300 (0x12c).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452000001900000012c$")
  message(FATAL_ERROR "the screenshot is not a 400 x 300 PNG: ${header}")
endif()

