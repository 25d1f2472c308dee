// Objects that can copy their contents from another object of a compatible class.
#pragma once
#include "platform/rtl/Object.h"

class TPropTable;  // platform/core/Streaming.h
class TFiler;

class TPersistent : public TObject {
public:
    // Copies Source's contents into this object; by default asks Source to do it, and fails with
    // EConvertError "Cannot assign a <source> to a <target>" when neither class knows how.
    virtual void Assign(TPersistent* Source);

    // The published properties of the object's class, its base's included; none by default.
    virtual const TPropTable* PublishedProperties() const { return nullptr; }
    // Properties a form file stores the object's own way, after the published ones.
    virtual void DefineProperties(TFiler* Filer) { (void)Filer; }

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};
