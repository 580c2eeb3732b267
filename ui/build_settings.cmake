# Build settings of the windows: the version record's numbers and strings, taken from
# project(VERSION ...), its copyright and licence, and the address behind the about box's
# puzzle-source link. They reach the code through one generated header. The puzzles come from our
# own generator, so the link points to the catalogue's page under the project's home page; a
# release sets its real address.
set(VANTREL_PUZZLE_SOURCE_URL "https://example.org/vantrel/puzzles/"
  CACHE STRING "Address of the page about the puzzle catalogue, linked from the about box")
if(NOT VANTREL_PUZZLE_SOURCE_URL MATCHES "^https?://[!-~]+$"
   OR VANTREL_PUZZLE_SOURCE_URL MATCHES "[\"\\\\]")
  message(FATAL_ERROR "VANTREL_PUZZLE_SOURCE_URL must be an http or https address without blanks, quotes or backslashes")
endif()

foreach(part MAJOR MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    set(VANTREL_VERSION_${part} 0)
  else()
    set(VANTREL_VERSION_${part} ${PROJECT_VERSION_${part}})
  endif()
endforeach()
set(VANTREL_FILE_VERSION
  "${VANTREL_VERSION_MAJOR}.${VANTREL_VERSION_MINOR}.${VANTREL_VERSION_PATCH}.${VANTREL_VERSION_TWEAK}")
set(VANTREL_PRODUCT_VERSION "${VANTREL_VERSION_MAJOR}.${VANTREL_VERSION_MINOR}.${VANTREL_VERSION_PATCH}.0")
# The notice of LICENSE and packaging/copyright, for --version, the record and the about box.
set(VANTREL_COPYRIGHT "Copyright 2026 the Vantrel developers")
set(VANTREL_LICENCE "GNU General Public License, version 3 or later")

set(VANTREL_UI_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/build_settings.h.in
  ${VANTREL_UI_GENERATED_DIR}/ui/build_settings.h @ONLY)
# On Windows the program file carries the same record as a version resource.
set(VANTREL_VERSION_RC ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/version.rc.in ${VANTREL_VERSION_RC} @ONLY)
set_property(GLOBAL PROPERTY VANTREL_VERSION_RC ${VANTREL_VERSION_RC})
