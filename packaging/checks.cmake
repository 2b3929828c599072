# Registers the package checks with ctest. One test builds the package from
# this build tree and unpacks it; the rest need it and judge what it holds.
if(NOT LOMIZA_TESTS)
  return()
endif()

set(check_env
    LOMIZA_BUILD_DIR=${CMAKE_BINARY_DIR}
    LOMIZA_CHECK_DIR=${CMAKE_CURRENT_BINARY_DIR}/check
    LOMIZA_APP_ID=${LOMIZA_APP_ID}
    LOMIZA_FONT_PROBE=$<TARGET_FILE:lomiza_font_probe>)

foreach(check IN ITEMS deb lintian contents entry metainfo starts prefix mime fonts)
  add_test(NAME packaging.${check} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/checks.sh ${check})
  set_tests_properties(packaging.${check} PROPERTIES ENVIRONMENT "${check_env}" TIMEOUT 300)
  if(check STREQUAL deb)
    set_tests_properties(packaging.deb PROPERTIES FIXTURES_SETUP lomiza_deb)
  elseif(NOT check MATCHES "^(prefix|mime)$")
    set_tests_properties(packaging.${check} PROPERTIES FIXTURES_REQUIRED lomiza_deb)
  endif()
endforeach()
