# Runs tarn with a window for a second of frames: it must exit cleanly, save as a pause does and
# write the last frame as a PNG of the window's size.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Headless, the screenshot is drawn offscreen (or, on this display, in a hidden window) at the
# screen size and shows the title's lake rather than a black picture.
include(${CMAKE_CURRENT_LIST_DIR}/../app/headless_shot.cmake)
headless_title_shot(${TARN} "${WORK}/headless" "${WORK}/headless.png" ${DISPLAY_RUN})
if(NOT SHOT_DRAWN)
  message(STATUS "the headless screenshot was not drawn: no OpenGL context could be made here")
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

