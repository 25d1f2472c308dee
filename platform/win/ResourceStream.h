// A read-only stream over a resource's bytes.
#pragma once
#include "platform/rtl/Streams.h"
#include "platform/win/WinTypes.h"

class TResourceStream : public TCustomMemoryStream {
public:
    // Raises EResNotFound "Resource <name> not found".
    TResourceStream(HINSTANCE Instance, const String& ResName, LPCSTR ResType);
    TResourceStream(HINSTANCE Instance, Integer ResID, LPCSTR ResType);

    // Raises EStreamError "Can't write to a read-only resource stream".
    Integer Write(const void* Buffer, Integer Count) override;

private:
    void Initialize(HINSTANCE Instance, LPCSTR Name, LPCSTR ResType, const String& ShownName);
};
