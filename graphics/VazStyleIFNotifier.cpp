#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"

namespace {

TThemeNotifier* ThemeNotifier = nullptr;

const char* const OfficeCommonKeys[] = {"Software\\Microsoft\\Office\\12.0\\Common",
                                        "Software\\Microsoft\\Office\\14.0\\Common",
                                        "Software\\Microsoft\\Office\\15.0\\Common",
                                        "Software\\Microsoft\\Office\\16.0\\Common"};

}  // namespace

void TThemeNotifierWindow::WndProc(TMessage& Message) {
    if (Message.Msg == WM_OFFICETHEMECHANGE && OnOfficeThemeChange) OnOfficeThemeChange(this);
    TWinControl::WndProc(Message);
}

TThemeNotifier::TThemeNotifier(TComponent* AOwner) : TComponent(AOwner) {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    const Integer Version = GetOfficeVersion();
    if (Version < 1 || Version > 4) return;
    auto* Parent = dynamic_cast<TWinControl*>(AOwner);
    if (!Parent) throw EConvertError("Invalid class typecast");
    FNotifier = new TThemeNotifierWindow(this);
    FNotifier->SetParent(Parent);
    FNotifier->SetVisible(false);
    FNotifier->OnOfficeThemeChange = [this](TObject*) {
        if (OnOfficeThemeChange) OnOfficeThemeChange(this);
    };
    RegMonitorThread = std::make_unique<TRegMonitorThread>();
    RegMonitorThread->SetWnd(FNotifier->Handle());
    RegMonitorThread->SetFilter(REG_NOTIFY_CHANGE_LAST_SET);
    RegMonitorThread->SetKey(OfficeCommonKeys[Version - 1]);
    RegMonitorThread->SetRootKey(HKEY_CURRENT_USER);
    RegMonitorThread->Start();
}

TThemeNotifier::~TThemeNotifier() {
    RegMonitorThread.reset();
    if (ThemeNotifier == this) ThemeNotifier = nullptr;
}

void TThemeNotifier::RegisterWindow(HWND Hwnd) {
    if (RegMonitorThread) RegMonitorThread->AddWindow(Hwnd);
}

void TThemeNotifier::UnRegisterWindow(HWND Hwnd) {
    if (RegMonitorThread) RegMonitorThread->RemoveWindow(Hwnd);
}

TThemeNotifier* GetThemeNotifier(TWinControl* AOwner) {
    if (ThemeNotifier) return ThemeNotifier;
    TCustomForm* MainForm = Application->MainForm();
    TComponent* Owner = MainForm && MainForm->HandleAllocated() ? MainForm : static_cast<TComponent*>(AOwner);
    ThemeNotifier = new TThemeNotifier(Owner);
    return ThemeNotifier;
}

namespace VazStyleIF {

void TNotifierWindow::WndProc(TMessage& Message) {
    if ((Message.Msg == WM_THEMECHANGED || Message.Msg == WM_OFFICETHEMECHANGE) && OnThemeChange) OnThemeChange(this);
    TWinControl::WndProc(Message);
}

TNotifierWindow* MakeNotifierWindow(TComponent* Owner, TNotifyEvent OnThemeChange) {
    auto* Window = new TNotifierWindow(Owner);
    for (TComponent* C = Owner; C; C = C->Owner())
        if (auto* Parent = dynamic_cast<TWinControl*>(C)) {
            Window->SetVisible(false);
            Window->SetParent(Parent);
            break;
        }
    Window->OnThemeChange = std::move(OnThemeChange);
    return Window;
}

void RegisterNotifierWindow(TNotifierWindow* Window, bool Register) {
    if (!Window->Parent()) return;
    TThemeNotifier* Notifier = GetThemeNotifier(Window->Parent());
    if (Register) Notifier->RegisterWindow(Window->Handle());
    else Notifier->UnRegisterWindow(Window->Handle());
}

}  // namespace VazStyleIF
