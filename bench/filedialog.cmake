# Speed of the file selection window over a directory of many files.
veldrin_benchmark(filedialog_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileDialogBench.cpp
  LIBS veldrin_dialogs)
