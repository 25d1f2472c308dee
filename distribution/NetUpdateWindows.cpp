// The update client's boxes, dialogs and forms on the forms layer.
#include "distribution/NetUpdateWindows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "distribution/NetUpdate.h"
#include "markup/HTMLabel.h"
#include "platform/forms/RichEdit.h"
#include "platform/inet/WinInet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace {

constexpr Integer ButtonWidth = 75, ButtonHeight = 25;
// Pages beyond this size are not shown.
constexpr Int64 MaxPageSize = 8 << 20;
// As the platform shortens a text.
constexpr const char* Ellipsis = "...";
// The keys that scroll the markup box, and how.
constexpr std::pair<WPARAM, WORD> ScrollKeys[] = {{VK_UP, SB_LINEUP},    {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
                                                  {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};

TControl* MakeContent(TUpdateTextForm* Form, const String& Text, TUpdateTextKind Kind) {
    switch (Kind) {
        case TUpdateTextKind::utRTF: {
            auto* Rich = new TRichEdit(Form);
            Rich->SetParent(Form);
            Rich->LoadFromString(Text);
            return Rich;
        }
        case TUpdateTextKind::utMarkup: {
            auto* Box = new TMarkupScrollBox(Form);
            Box->SetParent(Form);
            return Box;
        }
        case TUpdateTextKind::utPlain: break;
    }
    auto* Memo = new TMemo(Form);
    Memo->SetParent(Form);
    Memo->SetReadOnly(true);
    Memo->SetWordWrap(true);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    Memo->Lines()->SetText(Text);
    return Memo;
}

// The words before a file's name in the download progress form's label.
String DownloadingWords() {
    const String Format = NetUpdateStatusText(977);
    return Format.substr(0, Format.find("%s"));
}

bool ReadWebPage(const String& Address, String& Page) {
    HINTERNET Session = InternetOpen("NetUpdate", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!Session) return false;
    HINTERNET Request = InternetOpenUrl(Session, Address.c_str(), nullptr, 0,
                                        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    DWORD Status = 0, Length = sizeof Status;
    bool Read = Request && HttpQueryInfo(Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &Status, &Length, nullptr) &&
                Status < 300;
    char Buffer[4096];
    for (DWORD Count = 1; Read && Count > 0;) {
        Read = InternetReadFile(Request, Buffer, sizeof Buffer, &Count);
        Page.append(Buffer, Read ? Count : 0);
        Read = Read && Int64(Page.size()) <= MaxPageSize;
    }
    if (Request) InternetCloseHandle(Request);
    InternetCloseHandle(Session);
    return Read;
}

bool ReadLocalPage(const String& FileName, String& Page) {
    try {
        TFileStream Stream(FileName, fmOpenRead);
        if (Stream.Size() > MaxPageSize) return false;
        Page.resize(size_t(Stream.Size()));
        Stream.ReadBuffer(Page.data(), Stream.Size());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The scrolling markup box

TMarkupScrollBox::TMarkupScrollBox(TComponent* AOwner) : TCustomControl(AOwner), FLabel(new THTMLabel(this)) {
    FLabel->SetParent(this);
    FLabel->ImageCache()->SetAllowFileSources(false);  // downloaded markup reads no local files
    SetTabStop(true);  // the wheel scrolls the focused window
}

void TMarkupScrollBox::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.Style |= WS_VSCROLL;
}

void TMarkupScrollBox::SetMarkup(const String& Text) {
    FLabel->HTMLText()->SetText(Text);
    FMeasuredFor.clear();
    Resize();
}

// Scaled with its form while loading, the box was not told of its new size: it lays its label
// out once loaded.
void TMarkupScrollBox::Loaded() {
    TCustomControl::Loaded();
    Resize();
}

void TMarkupScrollBox::Resize() {
    TCustomControl::Resize();
    FLabel->SetBounds(0, 0, std::max(0, Width() - GetSystemMetrics(SM_CXVSCROLL)), Height());
    ScrollTo(FScrollPos);
}

// A scaled or restyled box measures its text again before it shows it.
void TMarkupScrollBox::Paint() {
    TCustomControl::Paint();
    if (const Integer Before = FContentHeight; ContentHeight() != Before) ScrollTo(FScrollPos);
}

Integer TMarkupScrollBox::ContentHeight() {
    const TFont* Font = FLabel->Font();
    const String Key = IntToStr(FLabel->Width()) + " " + IntToStr(Font->Height()) + " " +
                       IntToStr(Integer(Font->Style().ToBits())) + " " + Font->Name();
    if (Key != FMeasuredFor) {
        FMeasuredFor = Key;
        FContentHeight = FLabel->GetSizeWithMaxWidth(FLabel->Width()).cy + 6;  // with the label's margin
    }
    return FContentHeight;
}

// A line of text: 16 pixels at 96 dpi, growing with the form.
Integer TMarkupScrollBox::LineStep() {
    const TCustomForm* Form = GetParentForm(this);
    return MulDiv(16, Form ? Form->PixelsPerInch() : 96, 96);
}

Integer TMarkupScrollBox::Range() { return std::max(0, ContentHeight() - Height()); }

void TMarkupScrollBox::ScrollTo(Integer Pos) {
    FScrollPos = std::clamp(Pos, 0, Range());
    FLabel->SetTextScroll(FScrollPos);
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    Info.nMax = ContentHeight() - 1;
    Info.nPage = UINT(Height());
    Info.nPos = FScrollPos;
    SetScrollInfo(Handle(), SB_VERT, &Info, TRUE);
}

void TMarkupScrollBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_VSCROLL:
            switch (LOWORD(Message.WParam)) {
                case SB_LINEUP: ScrollTo(FScrollPos - LineStep()); break;
                case SB_LINEDOWN: ScrollTo(FScrollPos + LineStep()); break;
                case SB_PAGEUP: ScrollTo(FScrollPos - Height()); break;
                case SB_PAGEDOWN: ScrollTo(FScrollPos + Height()); break;
                case SB_TOP: ScrollTo(0); break;
                case SB_BOTTOM: ScrollTo(Range()); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: {
                    SCROLLINFO Info;
                    Info.fMask = SIF_TRACKPOS;  // the message carries only 16 bits of it
                    if (GetScrollInfo(Handle(), SB_VERT, &Info)) ScrollTo(Info.nTrackPos);
                    break;
                }
                default: break;
            }
            Message.Result = 0;
            return;
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS;
            return;
        case WM_KEYDOWN:
            for (const auto& [Key, Code] : ScrollKeys)
                if (Message.WParam == Key) {
                    Perform(WM_VSCROLL, Code, 0);
                    Message.Result = 0;
                    return;
                }
            break;
        case WM_LBUTTONDOWN:
            if (CanFocus()) SetFocus();
            break;
        case WM_MOUSEWHEEL:
            ScrollTo(FScrollPos - GET_WHEEL_DELTA_WPARAM(Message.WParam) / WHEEL_DELTA * 3 * LineStep());
            Message.Result = 0;
            return;
        default: break;
    }
    TCustomControl::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------
// The what's-new and licence dialogs

TUpdateTextForm::TUpdateTextForm(TComponent* AOwner, const String& Caption, const String& Text, TUpdateTextKind Kind)
    : TForm(AOwner) {
    BeginLoading();
    DesignedAt96(this);
    SetPosition(TPosition::poScreenCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    SetClientWidth(394);
    SetClientHeight(375);
    SetCaption(Caption);
    FContent = MakeContent(this, Text, Kind);
    FContent->SetBounds(10, 10, ClientWidth() - 20, ClientHeight() - 60);
    if (auto* Box = dynamic_cast<TMarkupScrollBox*>(FContent)) Box->SetMarkup(Text);
}

TButton* TUpdateTextForm::AddButton(const String& Caption, Integer Left, TModalResult Result, Integer TabOrder) {
    auto* Button = new TButton(this);
    Button->SetBounds(Left, ButtonTop(), ButtonWidth, ButtonHeight);
    Button->SetCaption(Caption);
    Button->SetModalResult(Result);
    Button->SetParent(this);
    Button->SetTabOrder(TabOrder);
    return Button;
}

TWhatsNewForm::TWhatsNewForm(TComponent* AOwner, const TWhatsNewDialogInfo& Info)
    : TUpdateTextForm(AOwner, Info.Caption, Info.Text, Info.Kind),
      OkButton(AddButton(Info.OkButton, ContentRight() - 2 * ButtonWidth - 10, mrOk, 0)),
      CancelButton(AddButton(Info.CancelButton, ContentRight() - ButtonWidth, mrCancel, 1)) {
    OkButton->SetDefault(true);
    CancelButton->SetCancel(true);
    EndLoading();
}

TEULAForm::TEULAForm(TComponent* AOwner, const TEULADialogInfo& Info)
    : TUpdateTextForm(AOwner, Info.Caption, Info.Text, Info.Kind),
      OkButton(AddButton(Info.OkButton, ContentRight() - ButtonWidth, mrOk, 0)),
      AcceptButton(new TRadioButton(this)),
      DeclineButton(new TRadioButton(this)) {
    OkButton->SetDefault(true);
    AcceptButton->SetCaption(Info.AcceptChoice);
    AcceptButton->SetBounds(10, ButtonTop(), AcceptButton->Width(), AcceptButton->Height());
    AcceptButton->SetParent(this);
    AcceptButton->SetTabOrder(1);
    DeclineButton->SetCaption(Info.DeclineChoice);
    DeclineButton->SetBounds(AcceptButton->Width() + 20, ButtonTop(), DeclineButton->Width(), DeclineButton->Height());
    DeclineButton->SetParent(this);
    DeclineButton->SetTabOrder(2);
    DeclineButton->SetChecked(true);
    EndLoading();
}

// ---------------------------------------------------------------------------------------------
// The web page dialog

bool ReadHTMLPage(const String& Address, String& Page) {
    Page.clear();
    if (StartsText("http://", Address) || StartsText("https://", Address)) return ReadWebPage(Address, Page);
    return ReadLocalPage(StartsText("file://", Address) ? Address.substr(7) : Address, Page);
}

THTMLDialogForm::THTMLDialogForm(TComponent* AOwner, const String& Address, const String& PageText)
    : TForm(AOwner), Page(new TMarkupScrollBox(this)), CloseButton(new TButton(this)) {
    BeginLoading();
    DesignedAt96(this);
    SetPosition(TPosition::poScreenCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    SetClientWidth(594);
    SetClientHeight(425);
    SetCaption(Address);
    Page->SetParent(this);
    Page->SetBounds(10, 10, ClientWidth() - 20, ClientHeight() - 55);
    Page->SetMarkup(PageText);
    CloseButton->SetBounds(ClientWidth() - 10 - ButtonWidth, ClientHeight() - 10 - ButtonHeight, ButtonWidth, ButtonHeight);
    CloseButton->SetCaption("Close");
    CloseButton->SetCancel(true);
    CloseButton->SetDefault(true);
    CloseButton->SetModalResult(mrOk);
    CloseButton->SetParent(this);
    EndLoading();
}

// ---------------------------------------------------------------------------------------------
// The progress form and the status window

String TFileNameLabel::ShownCaption() {
    const String& Text = Caption();
    Canvas()->Font()->Assign(Font());
    const auto Fits = [this](const String& S) { return Canvas()->TextWidth(S) <= Width(); };
    const String Words = DownloadingWords();
    std::vector<size_t> Starts;  // of the name's characters, and its end
    for (size_t I = StartsStr(Words, Text) ? Words.size() : 0; I < Text.size(); I = NextUTF8Char(Text, I))
        Starts.push_back(I);
    Starts.push_back(Text.size());
    const size_t Count = Starts.size() - 1;
    if (Count == 0 || Fits(Text)) return Text;
    // The text with Kept characters of the name, as many from its start as from its end.
    const auto Shortened = [&](size_t Kept) {
        return Text.substr(0, Starts[(Kept + 1) / 2]) + Ellipsis + Text.substr(Starts[Count - Kept / 2]);
    };
    size_t Kept = 0;
    for (size_t Low = 1, High = Count - 1; Low <= High;) {
        const size_t Middle = (Low + High) / 2;
        if (Fits(Shortened(Middle)))
            Kept = Middle, Low = Middle + 1;
        else
            High = Middle - 1;
    }
    return Shortened(Kept);
}

void TFileNameLabel::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
    Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect R = ClientRect();
    Canvas()->TextRect(R, ShownCaption(), {TTextFormats::tfSingleLine, TTextFormats::tfNoPrefix});
}

TProgressForm::TProgressForm(TComponent* AOwner)
    : TForm(AOwner), ProgressBar(new TProgressBar(this)), FileLabel(new TFileNameLabel(this)) {
    BeginLoading();
    DesignedAt96(this);
    SetCaption(NetUpdateStatusText(978));
    SetPosition(TPosition::poScreenCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({});
    SetClientWidth(294);
    SetClientHeight(85);
    FileLabel->SetAutoSize(false);
    FileLabel->SetShowAccelChar(false);
    FileLabel->SetBounds(10, 10, 264, FileLabel->Height());
    FileLabel->SetParent(this);
    ProgressBar->SetBounds(10, 40, 264, ProgressBar->Height());
    ProgressBar->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight});
    ProgressBar->SetParent(this);
    EndLoading();
}

TStatusForm::TStatusForm(TComponent* AOwner, const String& Caption, const String& Text)
    : TForm(AOwner), Animate(new TTransferAnimation(this)), StatusText(new TLabel(this)) {
    BeginLoading();
    DesignedAt96(this);
    SetPosition(TPosition::poScreenCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({});
    SetClientWidth(294);
    SetClientHeight(145);
    SetCaption(Caption);
    Animate->SetBounds(10, 10, TTransferAnimation::FrameWidth, TTransferAnimation::FrameHeight);
    Animate->SetParent(this);
    // The message is shown as it is, its lines broken at the animation's width.
    StatusText->SetShowAccelChar(false);
    StatusText->SetWordWrap(true);
    StatusText->SetBounds(10, Animate->Top() + Animate->Height() + 8, Animate->Width(), StatusText->Height());
    StatusText->SetCaption(Text);
    StatusText->SetParent(this);
    EndLoading();
    FitText();
    Animate->Play(TTransferAnimation::CopyFiles);
}

// The window holds four lines of the message over a margin of 15 pixels at 96 dpi; a longer one
// makes it taller, as far as the work area lets it. Measured once the window has its scale, as the
// message wraps at its scaled width.
void TStatusForm::FitText() {
    const Integer Needed = StatusText->BoundsRect().Bottom + MulDiv(15, PixelsPerInch(), 96);
    const Integer Room = Screen->WorkAreaRect().Height() - (Height() - ClientHeight());
    SetClientHeight(std::max(ClientHeight(), std::min(Needed, Room)));
}

// ---------------------------------------------------------------------------------------------
// The installed windows

void TNetUpdateWindows::ShowMessage(const String& Text) { MessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}); }

bool TNetUpdateWindows::Confirm(const String& Text) {
    return MessageDlg(Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
}

void TNetUpdateWindows::ShowError(const String& Text) { MessageDlg(Text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}); }

bool TNetUpdateWindows::WhatsNew(const TWhatsNewDialogInfo& Info) {
    TWhatsNewForm Form(nullptr, Info);
    return ShowModalAttended(Form) == mrOk;
}

bool TNetUpdateWindows::EULA(const TEULADialogInfo& Info) {
    TEULAForm Form(nullptr, Info);
    ShowModalAttended(Form);
    return Form.AcceptButton->Checked();
}

bool TNetUpdateWindows::ShowHTMLDialog(const String& Address) {
    String Page;
    if (!ReadHTMLPage(Address, Page)) return false;
    THTMLDialogForm Form(nullptr, Address, Page);
    ShowModalAttended(Form);
    return true;
}

void TNetUpdateWindows::ShowProgress(bool Visible) {
    if (!Visible) {
        FProgressForm.reset();
        return;
    }
    if (!FProgressForm) FProgressForm = std::make_unique<TProgressForm>(nullptr);
    FProgressForm->Show();
    FProgressForm->Update();
}

void TNetUpdateWindows::UpdateProgress(const String& Caption, const String& Label, Integer Position, Integer Size) {
    if (!FProgressForm) return;
    FProgressForm->SetCaption(Caption);
    FProgressForm->FileLabel->SetCaption(Label);
    FProgressForm->ProgressBar->SetMax(Size);
    FProgressForm->ProgressBar->SetPosition(Position);
    FProgressForm->Update();
}

void TNetUpdateWindows::ShowStatusWindow(const String& Caption, const String& Text) {
    FStatusForm = std::make_unique<TStatusForm>(nullptr, Caption, Text);
    FStatusForm->Show();
    FStatusForm->Update();
}

void TNetUpdateWindows::HideStatusWindow() { FStatusForm.reset(); }

void TNetUpdateWindows::TerminateApplication() { Application->Terminate(); }

void InstallDistributionWindows() {
    // Kept for the life of the program: the components may call them until its end.
    static auto* CopyWindows = new TNetCopyWindows;
    static auto* UpdateWindows = new TNetUpdateWindows;
    SetNetCopyUI(CopyWindows);
    SetNetUpdateUI(UpdateWindows);
}
