# A session across scenes (the title and the first launch's setup, the main menu, the shop's buy,
# free fishing with a catch and home, today's tournament) played by tarn from a checked-in script on
# the embedded store, then played again in a fresh data folder: from the recording of the first run
# in a development build, from the same script in a player's build. Both runs print the same and
# leave the same save records and store records.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(script "${FIXTURES}/scripts/session_across_scenes.txt")

function(run)
  execute_process(COMMAND ${TARN} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tarn ${ARGN}: exit ${rc}\n${out}${err}")
  endif()
  set(LAST_OUTPUT "${out}${err}" PARENT_SCOPE)
endfunction()

if(DEV)
  run(--headless --lang ja --data-dir "${WORK}/first" --script "${script}" --record "${WORK}/recorded.txt")
  set(first "${LAST_OUTPUT}")
  file(READ "${WORK}/recorded.txt" recorded)
  # The recording names the script's clock, so it replays on the day the script was played on.
  string(FIND "${recorded}" "#! clock 1771117200000" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording does not name the server clock:\n${recorded}")
  endif()
  run(--headless --lang ja --data-dir "${WORK}/second" --script "${WORK}/recorded.txt")
else()
  run(--headless --lang ja --data-dir "${WORK}/first" --script "${script}")
  set(first "${LAST_OUTPUT}")
  run(--headless --lang ja --data-dir "${WORK}/second" --script "${script}")
endif()
set(second "${LAST_OUTPUT}")

foreach(scene Title MainMenu Shop Game)
  string(FIND "${first}" "Scene loaded: ${scene}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the session never reached ${scene}:\n${first}")
  endif()
endforeach()
# The data folders' names are the only difference the runs may print.
string(REPLACE "${WORK}/first" "DATA" first "${first}")
string(REPLACE "${WORK}/second" "DATA" second "${second}")
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the replay printed otherwise:\n${first}\n---\n${second}")
endif()

execute_process(COMMAND ${COMPARE} "${WORK}/first" "${WORK}/second" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the two data folders differ:\n${out}${err}")
endif()
