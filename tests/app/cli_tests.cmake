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

run(0 --headless --data-dir "${WORK}/data" --script "${FIXTURES}/scripts/good.txt")
expect_output("Scene loaded: Title")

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

# The same seed and script give the same run, line for line.
run(0 --headless --seed 7 --frames 60 --data-dir "${WORK}/a" --script "${FIXTURES}/scripts/good.txt")
set(first "${LAST_OUTPUT}")
run(0 --headless --seed 7 --frames 60 --data-dir "${WORK}/a" --script "${FIXTURES}/scripts/good.txt")
if(NOT first STREQUAL LAST_OUTPUT)
  message(FATAL_ERROR "two runs with one seed and script differ:\n${first}\n---\n${LAST_OUTPUT}")
endif()
