# The board file reader. The writer lives with the model (model/BoardWriter.h), since every
# object writes its own record through it.
add_library(veldrin_files STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BoardParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReaderTexts.cpp
)
target_link_libraries(veldrin_files PUBLIC veldrin_model veldrin_scanner)
