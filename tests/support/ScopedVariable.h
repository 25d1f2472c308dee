// An environment variable set, or with a null value removed, for the lifetime of the object, and
// put back as it was afterwards.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

class TScopedVariable {
public:
    TScopedVariable(const char* Name, const char* Value) : FName(Name) {
        if (const char* Old = std::getenv(Name)) FOld = Old;
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    TScopedVariable(const char* Name, const std::string& Value) : TScopedVariable(Name, Value.c_str()) {}
    ~TScopedVariable() {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};
