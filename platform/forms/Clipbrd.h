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
    // Asks another program holding the desktop's clipboard: a paste reads the text once, with
    // GetClipboardString, not after this.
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

// The clipboard's text (CF_TEXT, UTF-8) in one read, as a paste takes it: another program's text
// crosses the display once. False when it holds none or another thread has it open.
bool GetClipboardString(HWND Owner, String& Text);
bool SetClipboardString(HWND Owner, const String& Text);
