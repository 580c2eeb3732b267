# The seven passwords of the protected files are build settings: cache entries whose defaults are
# the shipped values. They reach the code through one generated header and are never printed.
set(VANTREL_PASSWORD_DB "U5Ktby=0Q4Ixf]sp##X4+]V5oQ+k}#nHXK_Cjgz^QBM~uS+f5o8"
  CACHE STRING "Password of levels.dll")
set(VANTREL_PASSWORD_ENG "MLI5tq(<#)-8Xo!_H(4rqkcn~E-]F4MD}3kqk_n_sDL8/l#%?&7"
  CACHE STRING "Password of Eng.dll")
set(VANTREL_PASSWORD_DEU "8Cs5d#rI)mex}MEVV/rn&_JZZS1~fDnhgD&dE0%Q86F{6b=W2bB"
  CACHE STRING "Password of Deu.dll")
set(VANTREL_PASSWORD_ESP "Ahfqa44sjQnymG_~saX|kquWmV^>m+_tyRZ3pu)^?Bdg=Mr3g&Q"
  CACHE STRING "Password of Esp.dll")
set(VANTREL_PASSWORD_FRA "Vu02AC7p.ggI!+l}>?sbUa+}3-J9wiP~+PEba(YW}MKC5)IC.b0"
  CACHE STRING "Password of Fra.dll")
set(VANTREL_PASSWORD_ITA "a.hTRpV*EYAfc)#14F<%U-7PnE/p.CiPAE58F7M_I~=0028PC/,"
  CACHE STRING "Password of Ita.dll")
set(VANTREL_PASSWORD_POR "eNZUWXz3KMTH<R1uHb6meMA^s9n)D5zGZ8G_Y+aOal*N{u9vSiU"
  CACHE STRING "Password of Por.dll")

# Only the first 25 characters and the low byte of the 26th shape a key, so the passwords must
# differ within their first 25 characters. Errors name the entry, never its value.
set(_vantrel_password_names DB ENG DEU ESP FRA ITA POR)
set(_vantrel_password_heads "")
foreach(name IN LISTS _vantrel_password_names)
  set(value "${VANTREL_PASSWORD_${name}}")
  string(LENGTH "${value}" length)
  if(NOT length EQUAL 51 OR NOT value MATCHES "^[!-~]+$")
    message(FATAL_ERROR "VANTREL_PASSWORD_${name} must be 51 printable ASCII characters without blanks")
  endif()
  string(SUBSTRING "${value}" 0 25 head)
  string(SHA256 head_hash "${head}")
  if(head_hash IN_LIST _vantrel_password_heads)
    message(FATAL_ERROR "VANTREL_PASSWORD_${name} must differ from the others within its first 25 characters")
  endif()
  list(APPEND _vantrel_password_heads ${head_hash})
  # Escaped for a C++ string literal.
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(VANTREL_PASSWORD_${name}_LITERAL "${value}")
endforeach()

set(VANTREL_GENERATED_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/passwords.h.in
  ${VANTREL_GENERATED_INCLUDE_DIR}/storage/passwords.h @ONLY)
