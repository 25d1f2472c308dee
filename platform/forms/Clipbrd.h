// The framework's clipboard object: opened once for a series of calls (opening nests), text in
// the platform's text format.
#pragma once
#include "platform/forms/Controls.h"

class EClipboardException : public Exception {
public:
    using Exception::Exception;
};

class TClipboard : public TPersistent {
public:
    ~TClipboard() override;

    // EClipboardException "Cannot open clipboard: <the system's error text>" when another
    // thread holds it.
    void Open();
    void Close();
    void Clear();
    bool HasFormat(UINT Format);
    // Empty when the clipboard holds no text.
    String AsText();
    void SetAsText(const String& Value);

private:
    // Empties the clipboard once per opening, before the first data is put on it.
    void Adding();

    HWND FWindow = nullptr;
    Integer FOpenRefCount = 0;
    bool FEmptied = false;
};

// The one clipboard object, made on first use.
TClipboard* Clipboard();
