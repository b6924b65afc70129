# Runs the tarn executable as a player or CI would; stops at the first wrong exit code or output.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expected_rc)
  execute_process(COMMAND ${TARN} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "tarn ${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(LAST_OUTPUT "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_output fragment)
  string(FIND "${LAST_OUTPUT}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${fragment}\" in:\n${LAST_OUTPUT}")
  endif()
endfunction()

run(0 --headless --frames 90 --data-dir "${WORK}/data")
expect_output("Scene loaded: Title")
foreach(name system player fish mission tournament event corseRelease cloudpack common)
  if(NOT EXISTS "${WORK}/data/${name}.dat")
    message(FATAL_ERROR "a first launch left no ${name}.dat")
  endif()
endforeach()
# The embedded record store is made in the data folder on the first run, with its installation token.
foreach(name backend.db installation)
  if(NOT EXISTS "${WORK}/data/${name}")
    message(FATAL_ERROR "a first launch left no ${name}")
  endif()
endforeach()
file(SIZE "${WORK}/data/fish.dat" fish_size)
if(NOT fish_size EQUAL 914)
  message(FATAL_ERROR "fish.dat is ${fish_size} bytes, not 914")
endif()

run(0 --headless --data-dir "${WORK}/data" --script "${FIXTURES}/scripts/good.txt")
expect_output("Scene loaded: Title")

# A tarn-server that is not there: the game plays on, unreachable, and the address is not repeated.
run(0 --headless --frames 30 --data-dir "${WORK}/data" --backend http://127.0.0.1:9)
string(FIND "${LAST_OUTPUT}" "127.0.0.1:9" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the backend address was printed:\n${LAST_OUTPUT}")
endif()
run(2 --headless --frames 1 --data-dir "${WORK}/data" --backend "http://no port")
expect_output("--backend takes http://HOST:PORT")
run(2 --headless --frames 1 --data-dir "${WORK}/data" --backend ftp://x)
expect_output("--backend takes http://HOST:PORT")
# A damaged store is kept aside and a new one made.
file(WRITE "${WORK}/damaged/backend.db" "this is not a database, only text that fills the first page of the file")
run(0 --headless --frames 30 --data-dir "${WORK}/damaged")
expect_output("backend.db.corrupt")
if(NOT EXISTS "${WORK}/damaged/backend.db.corrupt")
  message(FATAL_ERROR "the damaged store was not kept aside")
endif()

run(2 --headless --frobnicate)
expect_output("unknown option \"--frobnicate\"")
run(2 --headless --frames)
expect_output("--frames needs a value")
run(2 --headless --size 12by9)
run(2 --headless --script "${WORK}/no-such-script.txt")
expect_output("cannot read the script")
run(2 --headless --script "${FIXTURES}/scripts/bad_line2.txt")
expect_output("line 2:")
run(2 --headless --start-scene StageSelect)

# The same seed and script give the same run, line for line, from the same (new) data folder: the
# first run's save makes the title of a later launch go to the main menu instead.
# The title reads the embedded store's clock, which answers from its worker thread on the machine's
# time: the backend manager's trace lines of that answer are left out of the comparison.
run(0 --headless --seed 7 --frames 60 --data-dir "${WORK}/a" --script "${FIXTURES}/scripts/good.txt")
string(REGEX REPLACE "\n(EventManager|server |updatedAt|milli:)[^\n]*" "" first "${LAST_OUTPUT}")
run(0 --headless --seed 7 --frames 60 --data-dir "${WORK}/b" --script "${FIXTURES}/scripts/good.txt")
string(REGEX REPLACE "\n(EventManager|server |updatedAt|milli:)[^\n]*" "" second "${LAST_OUTPUT}")
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs with one seed and script differ:\n${first}\n---\n${second}")
endif()

# A script that names a folder is refused like any unreadable script.
run(2 --headless --script "${WORK}")
expect_output("it is a folder")

# A run whose final save could not be written says why and ends with 1; so does a failed screenshot.
file(WRITE "${WORK}/not-a-folder" "")
run(1 --headless --frames 30 --data-dir "${WORK}/not-a-folder")
expect_output("Not a directory")
expect_output("the final save was not written")
file(MAKE_DIRECTORY "${WORK}/blocked/player.dat.new")
run(1 --headless --frames 30 --data-dir "${WORK}/blocked")
expect_output("save failed: cannot write ${WORK}/blocked/player.dat.new: Is a directory")
foreach(name system player fish mission tournament event corseRelease cloudpack common)
  if(EXISTS "${WORK}/blocked/${name}.dat")
    message(FATAL_ERROR "a save that could not write player.dat still wrote ${name}.dat")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}/blocked/player.dat.new")
run(0 --headless --frames 30 --data-dir "${WORK}/blocked")
# A headless screenshot is drawn offscreen, or the run says that it cannot be; a build without OpenGL
# always says it cannot.
include(${CMAKE_CURRENT_LIST_DIR}/headless_shot.cmake)
headless_title_shot(${TARN} "${WORK}/data" "${WORK}/headless.png")
if(SHOT_DRAWN AND NOT WITH_SDL)
  message(FATAL_ERROR "a build without OpenGL drew a headless screenshot")
endif()
if(SHOT_DRAWN)
  run(1 --headless --frames 5 --data-dir "${WORK}/data" --screenshot "${WORK}/no-such-folder/shot.png")
  expect_output("cannot write ${WORK}/no-such-folder/shot.png: No such file or directory")
endif()

# --help names every option with its default, and the scenes --start-scene takes.
run(0 --help)
foreach(fragment "--headless" "--data-dir DIR" "--assets DIR" "--lang ja|en" "--seed N" "(default: 0)"
        "--size WxH" "(default: 1280x720)" "--frames N" "--fps N" "(default: 30)" "--script FILE"
        "--screenshot FILE" "--start-scene NAME" "(default: Boot)" "--backend URL" "--verbose" "--watch-controls" "--help"
        "scenes: Boot Title MainMenu Shop Demo Game")
  expect_output("${fragment}")
endforeach()
if(DEV)
  expect_output("--record FILE")
endif()
# A bad option points at --help.
run(2 --frobnicate)
expect_output("tarn --help")

# With no display the window run says so and ends with 1 instead of running unseen.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        ${TARN} --data-dir "${WORK}/data" --frames 30
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a window run with no display: exit ${rc}, expected 1\n${out}${err}")
endif()
if(WITH_SDL)
  set(reason "there is no display to show a window on")
else()
  set(reason "this build has no window front end")
endif()
string(FIND "${out}${err}" "${reason}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "a window run with no display does not say \"${reason}\":\n${out}${err}")
endif()

# The developers' traces (the pad's screen-size line) stay off a normal run's terminal; --verbose
# prints them as debug lines.
run(0 --headless --start-scene Game --frames 3 --data-dir "${WORK}/data")
string(FIND "${LAST_OUTPUT}" "1280,720" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a normal run printed a debug line:\n${LAST_OUTPUT}")
endif()
run(0 --headless --start-scene Game --frames 3 --data-dir "${WORK}/data" --verbose)
expect_output("debug: ")
expect_output("1280,720")

# --watch-controls logs the scene and its live controls each second for the soak: the title's whole
# screen is its one control, and a title that leads on is never reported stuck.
run(0 --headless --frames 150 --data-dir "${WORK}/watch" --watch-controls)
expect_output("controls: t=0.0 scene=Boot live=")
expect_output("scene=Title live=1 back=on | 0,0,1280,720 TitleGameGUI")
string(FIND "${LAST_OUTPUT}" "stuck screen" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the title was reported stuck:\n${LAST_OUTPUT}")
endif()
# A script's "control" taps one of the live controls: the title's whole screen starts the game.
file(WRITE "${WORK}/control.txt" "2 control 0.5 0.5 0.5\n")
run(0 --headless --frames 90 --data-dir "${WORK}/control" --script "${WORK}/control.txt")
expect_output("TouchDisplay")
run(0 --headless --frames 3 --data-dir "${WORK}/data")
string(FIND "${LAST_OUTPUT}" "controls: " at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a run without --watch-controls logged the controls:\n${LAST_OUTPUT}")
endif()

# The final save's message names what was written and what was not: a save file that is a folder is
# left as it is, and the others are saved around it.
file(MAKE_DIRECTORY "${WORK}/held")
run(0 --headless --frames 30 --data-dir "${WORK}/held")
file(REMOVE "${WORK}/held/event.dat")
file(MAKE_DIRECTORY "${WORK}/held/event.dat")
run(1 --headless --frames 30 --data-dir "${WORK}/held")
expect_output("event.dat cannot be read (Is a directory)")
expect_output("the final save was only partly written: system.dat, player.dat, fish.dat, mission.dat, tournament.dat, corseRelease.dat, cloudpack.dat, common.dat written; event.dat not written (event.dat left as found at launch; the log above says why)")
if(NOT IS_DIRECTORY "${WORK}/held/event.dat")
  message(FATAL_ERROR "the folder under a save's name was not left as it was")
endif()

# A named pipe under a save's name or the preferences' name never hangs the run.
file(REMOVE "${WORK}/held/player.dat" "${WORK}/held/prefs.json")
execute_process(COMMAND mkfifo "${WORK}/held/player.dat" "${WORK}/held/prefs.json" RESULT_VARIABLE fifo_rc)
if(NOT fifo_rc EQUAL 0)
  message(FATAL_ERROR "mkfifo could not make the pipes of the test")
else()
  run(1 --headless --frames 30 --data-dir "${WORK}/held")
  expect_output("player.dat cannot be read (not a regular file but a named pipe)")
endif()

# An empty data folder name is a bad option, never the default folder.
execute_process(COMMAND ${TARN} --headless --frames 1 --data-dir "" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "tarn --data-dir \"\": exit ${rc}, expected 2\n${out}${err}")
endif()
string(FIND "${out}${err}" "--data-dir takes a folder, not an empty name" at)
if(at EQUAL -1)
  message(FATAL_ERROR "tarn --data-dir \"\" does not say why:\n${out}${err}")
endif()

# A script's "#!" lines set the run as the command line would, unless the command line names another.
file(WRITE "${WORK}/settings.txt" "#! start-scene NoSuchScene\n#! seed 7\n0.5 quit\n")
run(2 --headless --data-dir "${WORK}/data" --script "${WORK}/settings.txt")
expect_output("there is no scene \"NoSuchScene\"")
run(0 --headless --data-dir "${WORK}/data" --script "${WORK}/settings.txt" --start-scene Title)
expect_output("Scene loaded: Title")

# --record writes the run's input as a script in a development build; a player's build refuses it.
if(DEV)
  run(0 --headless --seed 9 --frames 45 --data-dir "${WORK}/rec" --script "${FIXTURES}/scripts/good.txt"
      --record "${WORK}/recorded.txt")
  set(recorded_run "${LAST_OUTPUT}")
  file(READ "${WORK}/recorded.txt" recorded)
  string(FIND "${recorded}" "#! seed 9" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording does not name its seed:\n${recorded}")
  endif()
  # Played back with no other option, it is the same run: the seed, size and scene come from the file.
  file(REMOVE_RECURSE "${WORK}/rec")
  run(0 --headless --data-dir "${WORK}/rec" --script "${WORK}/recorded.txt" --record "${WORK}/again.txt")
  if(NOT recorded_run STREQUAL LAST_OUTPUT)
    message(FATAL_ERROR "the replay of a recording differs:\n${recorded_run}\n---\n${LAST_OUTPUT}")
  endif()
  file(READ "${WORK}/again.txt" again)
  if(NOT recorded STREQUAL again)
    message(FATAL_ERROR "the replay recorded other input:\n${recorded}\n---\n${again}")
  endif()
else()
  run(2 --headless --record "${WORK}/recorded.txt")
  expect_output("--record is only in development builds")
endif()
