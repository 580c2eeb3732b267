# The update's build settings. The default host is a reserved name that never resolves, so a
# default build asks no one; a release sets its own host. An empty host turns the check off.
# The default key is the development key whose secret half lies in tests/update for the tests.
set(VANTREL_UPDATE_HOST "update.vantrel.invalid"
  CACHE STRING "Update host (name or name:port) asked for /wuVantrel/Vantrel.INF; empty: never ask")
set(VANTREL_DEV_UPDATE_PUBLIC_KEY "3d72f07eebe3738da735b5f45f01348491b1a167c88613037f3dbb61f2424363")
set(VANTREL_UPDATE_PUBLIC_KEY "${VANTREL_DEV_UPDATE_PUBLIC_KEY}"
  CACHE STRING "Ed25519 public key (64 hex digits) that update control files must be signed with")

if(NOT VANTREL_UPDATE_HOST MATCHES "^([A-Za-z0-9.-]+(:[0-9]+)?)?$")
  message(FATAL_ERROR "VANTREL_UPDATE_HOST must be a host name or name:port, or empty")
endif()
if(NOT VANTREL_UPDATE_PUBLIC_KEY MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "VANTREL_UPDATE_PUBLIC_KEY must be 64 hexadecimal digits")
endif()
string(LENGTH "${VANTREL_UPDATE_PUBLIC_KEY}" _vantrel_key_length)
if(NOT _vantrel_key_length EQUAL 64)
  message(FATAL_ERROR "VANTREL_UPDATE_PUBLIC_KEY must be 64 hexadecimal digits")
endif()
if(VANTREL_UPDATE_PUBLIC_KEY STREQUAL VANTREL_DEV_UPDATE_PUBLIC_KEY)
  message(WARNING "VANTREL_UPDATE_PUBLIC_KEY is the development key, whose secret half is in the "
    "repository: a release must set its own key (make one with 'updatepack --new-key FILE').")
endif()

set(VANTREL_UPDATE_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/update_settings.h.in
  ${VANTREL_UPDATE_GENERATED_DIR}/update/update_settings.h @ONLY)
