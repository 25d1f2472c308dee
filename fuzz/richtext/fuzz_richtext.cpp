// Notes from outside: a server's text, read by the RTF reader and shown to the update client's
// user in the what's-new dialog, as rich text and as plain text (a word-wrapped memo); the dialog
// is painted, scrolled by keys and the wheel, and laid out again at another width.
#include "distribution/NetUpdateWindows.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/RichEdit.h"

void FuzzSetUp() { Application->SetUnattended(true); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    (void)ParseRtf(Text, TRichRun{"", "Arial", 10, {}, clWindowText});

    for (TUpdateTextKind Kind : {TUpdateTextKind::utRTF, TUpdateTextKind::utPlain}) {
        TWhatsNewDialogInfo Info;
        Info.Caption = "What's new";
        Info.OkButton = "OK";
        Info.CancelButton = "Cancel";
        Info.Text = Text;
        Info.Kind = Kind;
        auto* Dialog = new TWhatsNewForm(nullptr, Info);
        Dialog->Show();
        Application->ProcessMessages();
        TControl* Content = Dialog->Content();
        for (WPARAM Key : {VK_END, VK_PRIOR, VK_UP, VK_HOME, VK_NEXT, VK_DOWN}) Content->Perform(WM_KEYDOWN, Key, 0);
        Content->Perform(WM_MOUSEWHEEL, WPARAM(WORD(-WHEEL_DELTA)) << 16, 0);
        Application->ProcessMessages();
        Content->SetWidth(120);
        Application->ProcessMessages();
        delete Dialog;
        Application->ProcessMessages();
    }
}
