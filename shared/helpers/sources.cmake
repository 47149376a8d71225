ombrel_library(ombrel_helpers commandline.cpp paths.cpp chars.cpp filehelpers.cpp shellhelpers.cpp tasks.cpp network.cpp
  keylines.cpp memofiles.cpp)
target_link_libraries(ombrel_helpers PUBLIC ombrel_programs ombrel_os ombrel_text ombrel_core)
