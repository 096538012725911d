# Tests of the board file scanner, its generated tables and its inputs.
veldrin_test(scanner_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScannerTest.cpp
  LIBS veldrin_scanner)

veldrin_test(scanner_tables_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScannerTablesTest.cpp
  LIBS veldrin_scanner veldrin_scangen)
# The committed tables are compared with what the generator makes now.
target_compile_definitions(scanner_tables_tests PRIVATE
  SCANNER_TABLES_SOURCE="${CMAKE_CURRENT_LIST_DIR}/../../files/ScannerTables.cpp")

veldrin_test(scanner_inputs_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScannerInputsTest.cpp
  LIBS veldrin_scanner)
