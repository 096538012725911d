# Speed of the board file scanner, alone and with the file input.
veldrin_benchmark(scanner_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScannerBench.cpp
  LIBS veldrin_scanner)
