# Turns the CIE tables that Debian's colord-data package ships into a C++
# header, so that the program carries them and reads no file when it runs:
#   cmake -DOUTPUT=<header> -DCMF=<.cmf> -DD65=<.sp> -DA=<.sp> -P colour_data.cmake
# Each file is an IT8 text: SPECTRAL_START_NM, SPECTRAL_END_NM and
# SPECTRAL_BANDS give the wavelengths, and every line between BEGIN_DATA and
# END_DATA is one set of samples (three for the colour matching functions,
# one for an illuminant). The numbers are copied as written; the compiler
# turns each into the nearest double.

# The samples of <file> as the C++ arrays <prefix>0.. and the constants
# <prefix>FirstNm, <prefix>StepNm; <sets> the number of sets expected.
function(colour_data_of file prefix sets out)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "colour data: ${file} is missing; install Debian's colord-data (scripts/install-deps)")
  endif()
  file(STRINGS "${file}" lines)
  set(in_data FALSE)
  set(samples)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^SPECTRAL_START_NM[ \t]+([0-9]+)(\\.0*)?$")
      set(start ${CMAKE_MATCH_1})
    elseif(line MATCHES "^SPECTRAL_END_NM[ \t]+([0-9]+)(\\.0*)?$")
      set(end ${CMAKE_MATCH_1})
    elseif(line MATCHES "^SPECTRAL_BANDS[ \t]+([0-9]+)$")
      set(bands ${CMAKE_MATCH_1})
    elseif(line STREQUAL "BEGIN_DATA")
      set(in_data TRUE)
    elseif(line STREQUAL "END_DATA")
      set(in_data FALSE)
    elseif(in_data)
      string(REGEX REPLACE "[ \t]+" ";" values "${line}")
      list(APPEND samples "${values}")
      list(APPEND samples "|")
    endif()
  endforeach()
  if(NOT DEFINED start OR NOT DEFINED end OR NOT DEFINED bands)
    message(FATAL_ERROR "colour data: ${file} does not state its wavelengths")
  endif()
  math(EXPR span "${end} - ${start}")
  math(EXPR step "${span} / (${bands} - 1)")
  math(EXPR check "${step} * (${bands} - 1)")
  if(NOT check EQUAL span)
    message(FATAL_ERROR "colour data: ${file}: ${bands} bands do not step evenly from ${start} to ${end} nm")
  endif()

  set(text "inline constexpr int ${prefix}FirstNm = ${start};\ninline constexpr int ${prefix}StepNm = ${step};\n")
  set(set_index 0)
  set(row)
  set(count 0)
  foreach(value IN LISTS samples)
    if(value STREQUAL "|")
      if(NOT count EQUAL bands)
        message(FATAL_ERROR "colour data: ${file}: set ${set_index} has ${count} samples, not ${bands}")
      endif()
      string(APPEND text "inline constexpr double ${prefix}${set_index}[${bands}] = {${row}};\n")
      math(EXPR set_index "${set_index} + 1")
      set(row)
      set(count 0)
    else()
      if(NOT value MATCHES "^[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?$")
        message(FATAL_ERROR "colour data: ${file}: '${value}' is not a number")
      endif()
      string(APPEND row "${value},")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(NOT set_index EQUAL sets)
    message(FATAL_ERROR "colour data: ${file} has ${set_index} sets of samples, not ${sets}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

colour_data_of("${CMF}" kCmf 3 cmf)
colour_data_of("${D65}" kD65 1 d65)
colour_data_of("${A}" kIlluminantA 1 illuminant_a)

set(header "// Made by cmake/colour_data.cmake from Debian's colord-data; do not edit.
// ${CMF}: the CIE 1931 2° colour matching functions x̄, ȳ, z̄ (kCmf0, 1, 2).
// ${D65}: the relative spectral power of CIE illuminant D65.
// ${A}: the same of CIE illuminant A, the incandescent lamp.
// The tables are the CIE's; colord-data carries them as published.
#pragma once

namespace optics::colour_data {
${cmf}${d65}${illuminant_a}}  // namespace optics::colour_data
")
# Rewritten only when it changes, so that nothing rebuilds for nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${header}" @ONLY)
