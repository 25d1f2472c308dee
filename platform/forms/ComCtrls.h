// The framework's common controls: TProgressBar, TStatusBar, TPageControl/TTabSheet and TUpDown,
// drawn in the classic look.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/forms/StdCtrls.h"

inline constexpr UINT PBM_SETRANGE = WM_USER + 1, PBM_SETPOS = WM_USER + 2,
                      PBM_DELTAPOS = WM_USER + 3, PBM_SETSTEP = WM_USER + 4,
                      PBM_STEPIT = WM_USER + 5, PBM_SETRANGE32 = WM_USER + 6,
                      PBM_GETRANGE = WM_USER + 7, PBM_GETPOS = WM_USER + 8,
                      PBM_SETMARQUEE = WM_USER + 10;
inline constexpr UINT SB_SETTEXT = WM_USER + 1, SB_GETTEXT = WM_USER + 2,
                      SB_GETTEXTLENGTH = WM_USER + 3, SB_SETPARTS = WM_USER + 4,
                      SB_GETPARTS = WM_USER + 6, SB_GETRECT = WM_USER + 10,
                      SB_SIMPLE = WM_USER + 9;
inline constexpr UINT TCM_FIRST = 0x1300, TCM_GETITEMCOUNT = TCM_FIRST + 4,
                      TCM_GETITEMRECT = TCM_FIRST + 10, TCM_GETCURSEL = TCM_FIRST + 11,
                      TCM_SETCURSEL = TCM_FIRST + 12;
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111, UDM_GETRANGE32 = WM_USER + 112,
                      UDM_SETPOS32 = WM_USER + 113, UDM_GETPOS32 = WM_USER + 114;

// ---------------------------------------------------------------------------------------------
// TProgressBar

enum class TProgressBarStyle { pbstNormal, pbstMarquee };
enum class TProgressBarOrientation { pbHorizontal, pbVertical };
template <>
const std::vector<String>& EnumIdents<TProgressBarStyle>();
template <>
const std::vector<String>& EnumIdents<TProgressBarOrientation>();

class TProgressBar : public TCustomControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { SetRange(Value, FMax); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { SetRange(FMin, Value); }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { Perform(PBM_SETPOS, WPARAM(Value)); }
    Integer Step() const { return FStep; }
    void SetStep(Integer Value) { FStep = Value; }
    void StepIt() { Perform(PBM_STEPIT); }
    void StepBy(Integer Delta) { Perform(PBM_DELTAPOS, WPARAM(Delta)); }
    TProgressBarStyle Style() const { return FStyle; }
    void SetStyle(TProgressBarStyle Value);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value) { FOrientation = Value; Invalidate(); }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; Invalidate(); }
    Integer MarqueeInterval() const { return FMarqueeInterval; }
    void SetMarqueeInterval(Integer Value) { FMarqueeInterval = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

private:
    void SetRange(Integer AMin, Integer AMax);
    void Move(Integer NewPosition);
    void UpdateMarqueeTimer();

    Integer FMin = 0, FMax = 100, FPosition = 0, FStep = 10;
    TProgressBarStyle FStyle = TProgressBarStyle::pbstNormal;
    TProgressBarOrientation FOrientation = TProgressBarOrientation::pbHorizontal;
    bool FSmooth = false;
    Integer FMarqueeInterval = 10;
    Integer FMarqueeOffset = 0;
};

// ---------------------------------------------------------------------------------------------
// TStatusBar

enum class TStatusPanelStyle { psText, psOwnerDraw };
enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
template <>
const std::vector<String>& EnumIdents<TStatusPanelStyle>();
template <>
const std::vector<String>& EnumIdents<TStatusPanelBevel>();

class TStatusPanel : public TCollectionItem {
public:
    explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
    const TPropTable* PublishedProperties() const override;
    void Assign(TPersistent* Source) override;

    const String& Text() const { return FText; }
    void SetText(const String& Value) { FText = Value; Changed(false); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { FWidth = Value; Changed(false); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; Changed(false); }
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value) { FStyle = Value; Changed(false); }
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value) { FBevel = Value; Changed(false); }

private:
    String FText;
    Integer FWidth = 50;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TStatusPanelStyle FStyle = TStatusPanelStyle::psText;
    TStatusPanelBevel FBevel = TStatusPanelBevel::pbLowered;
};

class TStatusBar;

class TStatusPanels : public TCollection {
public:
    explicit TStatusPanels(TStatusBar* StatusBar);
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(Integer Index) const { return static_cast<TStatusPanel*>(TCollection::Items(Index)); }

protected:
    void Update(TCollectionItem* Item) override;
    TPersistent* GetOwner() const override;

private:
    TStatusBar* FStatusBar;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

class TStatusBar : public TCustomControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value) { FSimplePanel = Value; Invalidate(); }
    const String& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const String& Value) { FSimpleText = Value; Invalidate(); }
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value) { FSizeGrip = Value; Invalidate(); }
    // The rectangle of a panel; the last one reaches the right edge.
    TRect PanelRect(Integer Index);

    TDrawPanelEvent OnDrawPanel;

protected:
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;
    virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);

private:
    bool ShowsGrip();
    void DrawPanelText(const String& Text, TRect R, TAlignment Alignment);

    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    String FSimpleText;
    bool FSizeGrip = true;
};

// ---------------------------------------------------------------------------------------------
// TPageControl / TTabSheet

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
template <>
const std::vector<String>& EnumIdents<TTabPosition>();
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl;

class TTabSheet : public TCustomControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    // The page control shows it: Visible is not stored.
    const TPropTable* PublishedProperties() const override;
    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    Integer PageIndex() const;
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    // The index among the visible tabs, -1 for a hidden one.
    Integer TabIndex() const;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    // A page read under a page control becomes one of its pages.
    void ReadState(TReader* Reader) override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

class TPageControl : public TCustomControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    const TPropTable* PublishedProperties() const override;

    Integer PageCount() const { return Integer(FPages.size()); }
    TTabSheet* Pages(Integer Index) const { return FPages.at(size_t(Index)); }
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Page);
    Integer ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }
    void SetActivePageIndex(Integer Index) { SetActivePage(Index >= 0 && Index < PageCount() ? Pages(Index) : nullptr); }
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    Integer TabHeight() const;
    void SetTabHeight(Integer Value) { FTabHeight = Value; Realign(); Invalidate(); }
    // Shows the next (or previous) visible page, as Ctrl+Tab does; the user's change asks OnChanging.
    void SelectNextPage(bool GoForward, bool CheckTabVisible = true);
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible);
    // The rectangle of a visible tab, in client coordinates.
    TRect TabRect(Integer TabIndex);
    // The visible tab at a client point, or -1.
    Integer IndexOfTabAt(Integer X, Integer Y);
    Integer TabCount() const;
    TTabSheet* TabSheet(Integer TabIndex) const;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    void AdjustClientRect(TRect& Rect) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;
    virtual bool CanChange();
    virtual void Change();

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    // A change the user asked for: OnChanging may refuse it, OnChange follows it.
    void ChangeByUser(TTabSheet* Page);
    TRect DisplayRect();
    Integer TabWidth(Integer TabIndex);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    TTabPosition FTabPosition = TTabPosition::tpTop;
    Integer FTabHeight = 0;
};

// ---------------------------------------------------------------------------------------------
// TUpDown

enum class TUDBtnType { btNext, btPrev };
enum class TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
enum class TUpDownDirection { updNone, updUp, updDown };
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TUDChangingEventEx = std::function<void(TObject* Sender, bool& AllowChange, Integer NewValue,
                                              TUpDownDirection Direction)>;

class TUpDown : public TCustomControl {
public:
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;

    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { FMin = Value; SetPosition(FPosition); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { FMax = Value; SetPosition(FPosition); }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value);
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value) { FOrientation = Value; Invalidate(); }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value) { FThousands = Value; UpdateAssociate(); }
    // The control beside it that shows the position; the up-down moves to its right edge.
    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* Value);

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;
    // After OnChanging, with its answer: the position asked for and the way it moves.
    TUDChangingEventEx OnChangingEx;

protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual bool CanChange(Integer NewValue, TUpDownDirection Direction);

private:
    void Press(TUDBtnType Button);
    TUDBtnType ButtonAt(TPoint P) const;
    void UpdateAssociate();

    Integer FMin = 0, FMax = 100, FPosition = 0, FIncrement = 1;
    bool FWrap = false;
    bool FThousands = true;
    TUDOrientation FOrientation = TUDOrientation::udVertical;
    TWinControl* FAssociate = nullptr;
    bool FPressed = false;
    TUDBtnType FPressedButton = TUDBtnType::btNext;
};

// ---------------------------------------------------------------------------------------------
// TMonthCalendar

// A month of days under a title with buttons to the months before and after; a click or Enter
// picks a day, the arrow keys move by days and weeks, Page Up and Page Down by months.
class TMonthCalendar : public TCustomControl {
public:
    explicit TMonthCalendar(TComponent* AOwner);

    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime Value);  // shows its month
    // The first day of the month shown.
    TDateTime Month() const { return FMonth; }
    // The day under a client point; false off the days.
    bool DateAtPos(TPoint Pos, TDateTime& Date);

    TNotifyEvent OnChange;  // the date moved
    TNotifyEvent OnPick;    // a day was clicked, or Enter pressed

protected:
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void Change();

private:
    friend class TDateTimePicker;
    Integer TitleHeight();
    Integer RowHeight();
    TDateTime FirstShown() const;  // the Sunday on or before the first of the month
    TRect CellRect(Integer Index);
    TRect ArrowRect(bool Next);
    void MoveDate(TDateTime Value);
    bool KeyDownDefault(Word Key);

    TDateTime FDate = 0;
    TDateTime FMonth = 0;
};

// ---------------------------------------------------------------------------------------------
// TAnimate

// Plays a clip: a bitmap resource of frames side by side, named by ResName or ResID in ResHandle
// (the program when null). A bitmap has no clip header, so the frame width (by default the
// bitmap's height) and the frames per second (15 by default) are set on the control before the
// clip opens. Frames count from 1 and change on the window manager's clock.
class TAnimate : public TCustomControl {
public:
    explicit TAnimate(TComponent* AOwner);
    ~TAnimate() override;

    HINSTANCE ResHandle() const { return FResHandle; }
    void SetResHandle(HINSTANCE Value) { FResHandle = Value; }
    const String& ResName() const { return FResName; }
    void SetResName(const String& Value);  // opens the clip; raises EResNotFound when missing
    Integer ResID() const { return FResID; }
    void SetResID(Integer Value);
    bool Open() const { return FFrameCount > 0; }
    Integer FrameCount() const { return FFrameCount; }
    Integer FrameWidth() const { return FFrames ? FFrameWidth : 0; }
    void SetFrameWidth(Integer Value) { FFrameWidthSet = std::max(0, Value); }
    Integer FrameHeight() const { return FFrames ? FFrames->Height() : 0; }
    Integer FramesPerSecond() const { return FFramesPerSecond; }
    void SetFramesPerSecond(Integer Value) { FFramesPerSecond = std::clamp(Value, 1, 100); }
    Integer Frame() const { return FFrame; }
    Integer StartFrame() const { return FStartFrame; }
    void SetStartFrame(Integer Value) { FStartFrame = Value; }
    Integer StopFrame() const { return FStopFrame; }
    void SetStopFrame(Integer Value) { FStopFrame = Value; }
    // How often Active plays the frames; 0 loops until stopped.
    Integer Repetitions() const { return FRepetitions; }
    void SetRepetitions(Integer Value) { FRepetitions = std::max(0, Value); }
    bool Center() const { return FCenter; }
    void SetCenter(bool Value) { FCenter = Value; Invalidate(); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; Invalidate(); }
    bool Active() const { return FPlaying; }
    void SetActive(bool Value);
    void Play(Integer FromFrame, Integer ToFrame, Integer Count);
    void Stop();
    void Seek(Integer Frame);
    void Reset();  // back to the whole clip, once, from its first frame

    TNotifyEvent OnOpen, OnClose, OnStart, OnStop;

protected:
    void Paint() override;

private:
    void OpenClip(LPCSTR Name);
    void CloseClip();
    void NextFrame();
    static void FrameTimer(HWND Wnd, UINT Msg, UINT_PTR Id, DWORD Time);

    HINSTANCE FResHandle = nullptr;
    String FResName;
    Integer FResID = 0;
    std::unique_ptr<TBitmap> FFrames;
    Integer FFrameCount = 0;
    Integer FFrameWidthSet = 0, FFrameWidth = 0;
    Integer FFramesPerSecond = 15;
    Integer FFrame = 1;
    Integer FStartFrame = 1, FStopFrame = 0;
    Integer FRepetitions = 0, FPlayed = 0;
    Integer FFrom = 1, FTo = 1, FCount = 0;
    bool FCenter = true;
    bool FTransparent = true;
    bool FPlaying = false;
};

// ---------------------------------------------------------------------------------------------
// TDateTimePicker

enum class TDateTimeKind { dtkDate, dtkTime };
enum class TDTDateFormat { dfShort, dfLong };

class TDateTimePicker : public TCustomControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);

    TDateTime DateTime() const { return FDateTime; }
    void SetDateTime(TDateTime Value);
    TDateTime Date() const;
    void SetDate(TDateTime Value);
    TDateTime Time() const;
    void SetTime(TDateTime Value);
    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind Value);
    TDTDateFormat DateFormat() const { return FDateFormat; }
    void SetDateFormat(TDTDateFormat Value) { FDateFormat = Value; Invalidate(); }
    // The display format with the platform's tokens; empty: the settings' short date (or long
    // date) or long time format.
    const String& Format() const { return FFormat; }
    void SetFormat(const String& Value) { FFormat = Value; FField = 0; Invalidate(); }
    // The text shown, and the index of the field the keys change.
    String DisplayText();
    Integer FieldIndex() const { return FField; }
    // The date kind's month calendar below the picker.
    bool DroppedDown() const { return FCalendar && FCalendar->Visible(); }
    void SetDroppedDown(bool Value);
    TMonthCalendar* Calendar() const { return FCalendar; }
    // A check box left of the text says whether the value counts; a click on it or Space
    // toggles Checked and fires OnChange.
    bool ShowCheckbox() const { return FShowCheckbox; }
    void SetShowCheckbox(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    void CreateParams(TCreateParams& Params) override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void Change();

private:
    enum class TFieldKind { fkLiteral, fkDay, fkMonth, fkYear, fkHour, fkMinute, fkSecond, fkAmPm };
    struct TField {
        TFieldKind Kind = TFieldKind::fkLiteral;
        String Token;     // the format token, or the literal text
        bool TwelveHour = false;  // an hour before an am/pm
        Integer Start = 0, End = 0;  // in the display text
    };
    std::vector<TField> ParseFormat() const;
    std::vector<TField> Layout(String* Shown = nullptr);
    TField CurrentField() const;
    String EffectiveFormat() const;
    void MoveField(Integer Step);
    void StepField(Integer Step);
    void TypeDigit(char Digit);
    void SetField(TFieldKind Kind, Integer Value);
    Integer FieldValue(TFieldKind Kind) const;
    void CloseUp(bool Accept);
    // The check box's square, and where the text starts.
    TRect CheckBoxRect();
    void PaintCheckBox(HDC DC);
    Integer TextLeft();

    TDateTime FDateTime = 0;
    TDateTimeKind FKind = TDateTimeKind::dtkDate;
    TDTDateFormat FDateFormat = TDTDateFormat::dfShort;
    String FFormat;
    Integer FField = 0;  // among the editable fields
    String FTyped;
    TMonthCalendar* FCalendar = nullptr;
    bool FShowCheckbox = false;
    bool FChecked = true;
};
