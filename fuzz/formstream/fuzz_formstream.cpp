// A form file from outside, binary or text, read into parts that publish a property of every
// kind (numbers, identifiers, sets, strings, lines, collections, references, sub-components,
// defined and binary data, children). What was read must write, convert both ways and read again
// unchanged; both converters also take the raw input. Refusals are fine; crashes, hangs, leaks
// and changes outside the scratch folder are findings.
#include <cstdlib>

#include "fuzz/support/FuzzSupport.h"
#include "tests/platform/core/PartFixture.h"

void FuzzSetUp() { RegisterClass<TPart>(); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Input(reinterpret_cast<const char*>(Data), Size);
    LoadedNames.clear();
    try {
        (void)ToText(Input);
    } catch (const EReadError&) {
    }
    try {
        (void)ToBinary(Input);
    } catch (const EReadError&) {
    }

    TPart Root(nullptr);
    try {
        LoadForm(Input, &Root);
    } catch (const EStreamError&) {
        if (Root.ComponentCount() != 0) std::abort();  // a half-read form left a component behind
        return;
    }
    const String Written = Save(&Root);
    if (ToBinary(ToText(Written)) != Written) std::abort();  // the text form lost something
    TPart Again(nullptr);
    LoadForm(Written, &Again);  // what was written reads again, or the run aborts
    if (Save(&Again) != Written) std::abort();
}
