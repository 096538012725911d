# Tests of the board file writer and reader, and round trips over real boards.
veldrin_test(board_file_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WriterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParserTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoardRoundTripTest.cpp
  LIBS veldrin_files)
