# shipwright_szdd_pack(<output> <input> [EXPANDED_NAME <name>] [DEPENDS <targets or files>...])
#   A build rule that writes <output> as <input> compressed in the platform's LZ (SZDD) format, as
#   the update client expects its embedded restart program ("UPD"). The last character of
#   EXPANDED_NAME (default: the input's name) is recorded for the expansion. <input> may be a
#   generator expression such as $<TARGET_FILE:prog>; name the target in DEPENDS then.
function(shipwright_szdd_pack output input)
  cmake_parse_arguments(ARG "" "EXPANDED_NAME" "DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${output}
    COMMAND szdd_pack ${input} ${output} ${ARG_EXPANDED_NAME}
    DEPENDS szdd_pack ${ARG_DEPENDS}
    COMMENT "Packing ${output}"
    VERBATIM)
endfunction()
