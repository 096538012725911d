# Tests of where safe writes put their files: the file a name ends at through links, and the
# temporary files' names.
veldrin_test(file_places_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FilePlacesTest.cpp
  LIBS veldrin_boardfile veldrin_test_support)
