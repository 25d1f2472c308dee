// Objects that can copy their contents from another object of a compatible class.
#pragma once
#include "platform/rtl/Object.h"

class TPersistent : public TObject {
public:
    // Copies Source's contents into this object; by default asks Source to do it, and fails with
    // EConvertError "Cannot assign a <source> to a <target>" when neither class knows how.
    virtual void Assign(TPersistent* Source);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};
