# Empties the tests' home folders before a CTest run: one folder per test, named in LIST.
file(REMOVE_RECURSE ${DIR})
file(STRINGS ${LIST} tests)
foreach(test ${tests})
    file(MAKE_DIRECTORY ${DIR}/${test})
endforeach()
