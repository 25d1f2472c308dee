// The calendar's layout, hit tests and GDI+ painting, and the timer that animates slides and
// zoom fades.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/rtl/DateUtils.h"
#include "smooth/VazSmoothCalendar.h"

namespace {

using enum TVazSmoothCalendarDateMode;
using enum TVazSmoothCalendarDateKind;

bool HasBorder(const TGDIPFill* F) { return F->BorderColor() != clNone; }

TGPRectF Shrunk(const TGPRectF& R, Single By) { return {R.X + By, R.Y + By, R.Width - 2 * By, R.Height - 2 * By}; }

// GDI+ fonts of the window system's fonts, made once for a drawing call: bold, italic and
// underline travel, strike-out does not; an unknown family becomes Arial.
class TFontCache {
public:
    explicit TFontCache(TGPGraphics* g) : FGraphics(g) {}
    TGPFont* Get(TFont* Font) {
        const INT Style = INT(Font->Style().ToBits()) & (FontStyleBold | FontStyleItalic | FontStyleUnderline);
        auto& Slot = FFonts[{Font->Name(), Font->Size(), Style}];
        if (!Slot) Slot.reset(FGraphics->MakeFont(Font->Name(), Font->Size(), Style));
        return Slot.get();
    }

private:
    TGPGraphics* FGraphics;
    std::map<std::tuple<String, Integer, INT>, std::unique_ptr<TGPFont>> FFonts;
};

TGPRectF Measure(TGPGraphics* g, const String& Text, TGPFont* Font, const TGPRectF& Layout,
                 TGPStringFormat* Format = nullptr) {
    TGPRectF Box{};
    g->MeasureString(Text, INT(Text.size()), Font, Layout, Format, Box);
    return Box;
}

void DrawTextAt(TGPGraphics* g, const String& Text, TGPFont* Font, TColor Color, Byte Alpha, const TGPPointF& At) {
    TGPSolidBrush Brush(MakeARGBFromColor(Alpha, Color));
    g->DrawString(Text, INT(Text.size()), Font, At, &Brush);
}

// Centred both ways in R, cut with an ellipsis at a word when too long.
void DrawTextCentred(TGPGraphics* g, const String& Text, TGPFont* Font, TColor Color, Byte Alpha,
                     const TGPRectF& R) {
    TGPStringFormat Format;
    Format.SetAlignment(StringAlignment::StringAlignmentCenter);
    Format.SetLineAlignment(StringAlignment::StringAlignmentCenter);
    Format.SetTrimming(StringTrimming::StringTrimmingEllipsisWord);
    TGPSolidBrush Brush(MakeARGBFromColor(Alpha, Color));
    g->DrawString(Text, INT(Text.size()), Font, R, &Format, &Brush);
}

// Paints a fill with each of its opacities capped at Layer (the fade of its zoom level).
void FillAt(TGPGraphics* g, TGDIPFill* F, const TGPRectF& R, Byte Layer) {
    F->Fill(g, R, std::min(F->BorderOpacity(), Layer), std::min(F->Opacity(), Layer), std::min(F->OpacityTo(), Layer),
            std::min(F->OpacityMirror(), Layer), std::min(F->OpacityMirrorTo(), Layer));
}

// A graphics for measuring outside painting: on a one-pixel bitmap of a memory context.
class TOffscreen {
public:
    TOffscreen() : FDC(CreateCompatibleDC(nullptr)) {
        HDC Screen = GetDC(nullptr);
        FBitmap = CreateCompatibleBitmap(Screen, 1, 1);
        ReleaseDC(nullptr, Screen);
        FOld = SelectObject(FDC, FBitmap);
        FGraphics = std::make_unique<TGPGraphics>(FDC);
    }
    ~TOffscreen() {
        FGraphics.reset();
        SelectObject(FDC, FOld);
        DeleteObject(FBitmap);
        DeleteDC(FDC);
    }
    TGPGraphics* Graphics() const { return FGraphics.get(); }

private:
    HDC FDC;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOld = nullptr;
    std::unique_ptr<TGPGraphics> FGraphics;
};

bool Contains(Integer Left, Integer Top, Integer Right, Integer Bottom, Integer X, Integer Y) {
    return X >= Left && X < Right && Y >= Top && Y < Bottom;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout

TRect TVazSmoothCalendar::GetInnerClientRect() {
    TRect R = ClientRect();
    if (!HasBorder(FFill.get())) return R;
    const Integer By = FFill->BorderWidth() == 1 ? 1 : FFill->BorderWidth() / 2;
    return ::Rect(R.Left + By, R.Top + By, R.Right - By, R.Bottom - By);
}

Integer TVazSmoothCalendar::GetShadowOffset() { return FFill->ShadowColor() != clNone ? FFill->ShadowOffset() : 0; }

TVazSmoothCalendar::TLayout TVazSmoothCalendar::Layout(TGPGraphics* g, TVazSmoothCalendarDateMode Mode, Integer Rows) {
    TLayout L;
    L.R = GetInnerClientRect();
    L.S = GetShadowOffset();
    L.HH = FHeader->GetHeight();
    L.FH = FFooter->GetHeight();
    L.WN = FDateAppearance->WeekNumbers()->GetWidth();
    const TRect& R = L.R;

    // The day-name row is as high as the highest short day name.
    TFontCache Fonts(g);
    TGPFont* DayFont = Fonts.Get(FDateAppearance->DayOfWeekFont());
    const TGPRectF NameBand{Single(R.Left + L.WN), Single(R.Top + L.HH), Single(R.Right - L.WN),
                            Single(R.Bottom - R.Top - L.HH)};
    Single NameHeight = 0;
    for (const String& Name : FormatSettings.ShortDayNames)
        NameHeight = std::max(NameHeight, Measure(g, Name, DayFont, NameBand).Height);
    L.DayNames = {NameBand.X, NameBand.Y, NameBand.Width, NameHeight};

    const auto BorderOf = [this](TGDIPFill* F) { return HasBorder(F) && !FMetroStyle ? F->BorderWidth() : 0; };
    const Integer DB = BorderOf(FDateAppearance->DayOfWeekFill());
    const Integer FB = BorderOf(FFooter->Fill());
    const Single NamesY = L.DayNames.Y - (FMetroStyle ? 1 : 0);
    TGPRectF& A = L.Area;
    if (Mode == dmDay) {
        A.X = Single(R.Left + L.WN);
        A.Y = NamesY + L.DayNames.Height + DB;
        A.Height = Single(R.Bottom - L.FH - R.Top) - L.DayNames.Height - L.HH - FB - L.S - 1;
        A.Width = Single(R.Right - 1 - L.WN - L.S);
    } else {
        A.X = Single(R.Left);
        A.Y = Single(R.Top + L.HH);
        A.Height = Single(R.Bottom - L.FH - R.Top - L.HH - L.S - FB);
        A.Width = Single(R.Right - 1 - L.S);
    }
    if (FMetroStyle) A = {A.X - 1, A.Y - 1, A.Width + 1, A.Height + 1};

    const Double Columns = Mode == dmDay ? 7 : 4;
    const Double RowCount = Mode == dmDay ? Rows : 3;
    L.W = (FMetroStyle ? A.Width + 1 : A.Width) / Columns;
    L.H = (FMetroStyle ? A.Height + (Mode == dmDay ? 2 : 1) : A.Height) / RowCount;
    return L;
}

TVazSmoothCalendar::TLayout TVazSmoothCalendar::ShownLayout() {
    TOffscreen Off;
    return Layout(Off.Graphics(), FDateMode, GetWeekRowCount());
}

TGPRectF TVazSmoothCalendar::GetDayOfWeekRect() { return ShownLayout().DayNames; }
TGPRectF TVazSmoothCalendar::GetDateAreaRect() { return ShownLayout().Area; }
Double TVazSmoothCalendar::GetCellWidth() { return ShownLayout().W; }
Double TVazSmoothCalendar::GetCellHeight() { return ShownLayout().H; }

TGPRectF TVazSmoothCalendar::GetArrowRect(bool Left) {
    const Single A = Single(FHeader->ArrowSize());
    const Single Y = Single(Round(FHeader->GetHeight() / 2.0)) - A / 2;
    const Single X = Left ? A : Single(ClientRect().Right - GetShadowOffset()) - 2 * A;
    return {X, Y, A, A};
}

TGPPointF TVazSmoothCalendar::GetCaptionOffset(TVazSmoothCalendarCaptionLocation Location, Double BW, Double BH,
                                               Double tw, Double th) {
    using enum TVazSmoothCalendarCaptionLocation;
    Double Left = 0, Top = 0;
    switch (Location) {
        case cpTopRight: case cpCenterRight: case cpBottomRight: Left = BW - tw; break;
        case cpTopCenter: case cpCenterCenter: case cpBottomCenter: Left = (BW - tw) / 2; break;
        default: break;
    }
    switch (Location) {
        case cpCenterLeft: case cpCenterRight: case cpCenterCenter: Top = (BH - th) / 2; break;
        case cpBottomLeft: case cpBottomRight: case cpBottomCenter: Top = BH - th; break;
        default: break;
    }
    return {Single(Left), Single(Top)};
}

String TVazSmoothCalendar::HeaderCaption() {
    switch (FDateMode) {
        case dmDay: return FormatDateTime("mmmm yyyy", EncodeDate(Word(FCurrentYear), Word(FCurrentMonth), 1));
        case dmMonth: return IntToStr(FCurrentYear);
        case dmYear: return IntToStr(FCurrentYearFrom) + " - " + IntToStr(FCurrentYearTo);
    }
    return {};
}

namespace {

// Where a caption of Location sits in Band: the text's box.
TGPRectF PlaceCaption(TVazSmoothCalendarCaptionLocation Location, Integer CustomLeft, Integer CustomTop,
                      const TGPRectF& Band, Single tw, Single th) {
    const TGPPointF Offset = Location == TVazSmoothCalendarCaptionLocation::cpCustom
                                 ? TGPPointF{Single(CustomLeft), Single(CustomTop)}
                                 : TVazSmoothCalendar::GetCaptionOffset(Location, Band.Width, Band.Height, tw, th);
    return {Band.X + Offset.X, Band.Y + Offset.Y, tw, th};
}

}  // namespace

TGPRectF TVazSmoothCalendar::GetHeaderCaptionRect() {
    if (!FHeader->Visible()) return {};
    TOffscreen Off;
    TFontCache Fonts(Off.Graphics());
    const TRect R = GetInnerClientRect();
    const TGPRectF Band{Single(R.Left), Single(R.Top), Single(R.Right), Single(R.Top + FHeader->Height())};
    const TGPRectF Box = Measure(Off.Graphics(), HeaderCaption(), Fonts.Get(FHeader->Font()), Band);
    return PlaceCaption(FHeader->CaptionPosition(), FHeader->CaptionLeft(), FHeader->CaptionTop(), Band, Box.Width,
                        Box.Height);
}

TGPRectF TVazSmoothCalendar::GetFooterCaptionRect() {
    if (!FFooter->Visible()) return {};
    TOffscreen Off;
    TFontCache Fonts(Off.Graphics());
    const TRect R = GetInnerClientRect();
    const TGPRectF Band{Single(R.Left), Single(R.Bottom - FFooter->Height()), Single(R.Right - 1 - R.Left),
                        Single(FFooter->Height())};
    // The text as drawn, so the whole caption answers a click.
    const TGPRectF Box = Measure(Off.Graphics(), FFooter->Text(FCurrentDate), Fonts.Get(FFooter->Font()), Band);
    return PlaceCaption(FFooter->CaptionPosition(), FFooter->CaptionLeft(), FFooter->CaptionTop(), Band,
                        Single(Round(Box.Width)), Single(Round(Box.Height)));
}

// ---------------------------------------------------------------------------------------------
// Hit tests

template <typename Visit>
void TVazSmoothCalendar::ForEachCell(const TMonthGrid& Grid, Visit&& Visitor) {
    Integer Row = 1;
    for (Integer I = Grid.First; I <= Grid.Last; ++I) {
        const TDateTime D = Grid.DateOf(I);
        const Integer Column = GetDayOfWeekColumn(D);
        if (!Visitor(I, D, Column, Row)) return;
        if (Column == 7) ++Row;
    }
}

TDateTime TVazSmoothCalendar::XYToDate(Integer X, Integer Y) {
    const TLayout L = ShownLayout();
    const TGPRectF& A = L.Area;
    TDateTime Result = -1;
    if (FDateMode == dmDay) {
        ForEachCell(MonthGrid(FCurrentYear, FCurrentMonth), [&](Integer, TDateTime D, Integer Column, Integer Row) {
            const Integer Right = Integer(Round(L.W * Column + A.X - 1));
            const Integer Top = Integer(Round(L.H * (Row - 1) + A.Y));
            const Integer Bottom = Integer(Round(L.H + Top));
            const Integer Left = Integer(Round(Right - L.W + 1));
            if (!Contains(Left, Top, Right, Bottom, X, Y)) return true;
            Result = D;
            return false;
        });
        return Result;
    }
    for (Integer K = 1; K <= 12; ++K) {
        const Integer C = (K - 1) % 4 + 1, Row = (K - 1) / 4 + 1;
        const Integer Right = Integer(Round(A.X + L.W * C));
        const Integer Top = Integer(Round(L.H * (Row - 1) + A.Y));
        const Integer Bottom = Integer(Round(L.H + Top));
        const Integer Left = Integer(Round(Right - L.W));
        if (!Contains(Left, Top, Right, Bottom, X, Y)) continue;
        if (FDateMode == dmMonth) return EncodeDate(Word(FCurrentYear), Word(K), Word(GetCurrentDay(FCurrentYear, K)));
        const Integer Year = FCurrentYearFrom + K - 1;
        return EncodeDate(Word(Year), Word(FCurrentMonth), Word(GetCurrentDay(Year, FCurrentMonth)));
    }
    return -1;
}

void TVazSmoothCalendar::GetStatusAt(Integer X, Integer Y, TDateStatus& Status) {
    Status = {};
    if (!OnDateStatus || FDateMode != dmDay) return;
    TOffscreen Off;
    const TMonthGrid Grid = MonthGrid(FCurrentYear, FCurrentMonth);
    const TLayout L = Layout(Off.Graphics(), dmDay, WeekRowCount(FCurrentYear, FCurrentMonth));
    TGDIPStatus Bubble;
    ForEachCell(Grid, [&](Integer, TDateTime D, Integer Column, Integer Row) {
        Bubble.Assign(FStatusAppearance.get());
        String Message;
        Integer OffsetX = 0, OffsetY = 0;
        OnDateStatus(this, D, Message, &Bubble, OffsetX, OffsetY);
        if (Message.empty()) return true;
        Bubble.CalculateSize(Off.Graphics(), Message);
        const Integer Left = Integer(Round(L.Area.X + L.W * Column - Bubble.GetWidth() * 2.0 / 3 + OffsetX));
        const Integer Top = Integer(Round(L.H * (Row - 1) + L.Area.Y - Bubble.GetHeight() / 2.0 + OffsetY));
        if (!Contains(Left, Top, Left + Bubble.GetWidth(), Top + Bubble.GetHeight(), X, Y)) return true;
        Status = {D, Message, true};
        return false;
    });
}

// ---------------------------------------------------------------------------------------------
// Painting

void TVazSmoothCalendar::PaintWindow(HDC DC) {
    // The parent's picture shows wherever the calendar paints nothing.
    if (Parent()) PaintParentBackground(DC);
    TCustomControl::PaintWindow(DC);
}

void TVazSmoothCalendar::Paint() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHint::TextRenderingHintClearTypeGridFit);
    DrawBackGround(&g);
    DrawHeader(&g);
    DrawFooter(&g);
    if (FHeader->GetHeight() + FFooter->GetHeight() == Height()) return;

    // A step draws the picture moving in and the one moving out.
    switch (FDateMode) {
        case dmMonth:
            if (FCurrentYear != FNextYear) DrawMonths(&g, FCurrentYear, FStartPos + FCurrentPos);
            DrawMonths(&g, FNextYear, FCurrentPos);
            break;
        case dmYear:
            if (FCurrentYearFrom != FNextYearFrom && FCurrentYearTo != FNextYearTo)
                DrawYears(&g, FCurrentYearFrom, FCurrentYearTo, FStartPos + FCurrentPos);
            DrawYears(&g, FNextYearFrom, FNextYearTo, FCurrentPos);
            break;
        case dmDay:
            DrawDayOfWeek(&g);
            if (FCurrentMonth != FNextMonth || FCurrentYear != FNextYear)
                DrawDays(&g, FCurrentMonth, FCurrentYear, FStartPos + FCurrentPos);
            DrawDays(&g, FNextMonth, FNextYear, FCurrentPos);
            DrawWeekNumbers(&g);
            break;
    }

    if (HasBorder(FFill.get()) && FFill->BorderWidth() > 0) {
        TGPPen Pen(MakeARGBFromColor(FFill->BorderOpacity(), FFill->BorderColor()), Single(FFill->BorderWidth()));
        g.DrawRectangle(&Pen, 0, 0, Single(Width() - 1), Single(Height() - 1));
    }
}

void TVazSmoothCalendar::DrawBackGround(TGPGraphics* g) {
    if (FTransparent) return;
    if (HasBorder(FFill.get()) && FFill->BorderWidth() != 0)
        FFill->Fill(g, TGPRectF{0, 0, Single(Width() - 1), Single(Height() - 1)});
    else
        FFill->Fill(g, TGPRectF{-1, -1, Single(Width() + 1), Single(Height() + 1)});
}

void TVazSmoothCalendar::DrawHeader(TGPGraphics* g) {
    if (!FHeader->Visible()) return;
    const TRect R = GetInnerClientRect();
    const Integer S = GetShadowOffset();
    TGDIPFill* F = FHeader->Fill();
    const Integer bw = HasBorder(F) && F->BorderWidth() >= 1 ? 1 : 0;
    const TGPRectF Band{Single(R.Left), Single(R.Top), Single(R.Right - S - bw - R.Left), Single(FHeader->Height() - bw)};
    const TGPRectF Inner = F->Fill(g, Band);
    String Text = HeaderCaption();
    if (!Text.empty()) {
        if (OnGetHeaderText) OnGetHeaderText(this, Text);
        TFontCache Fonts(g);
        TGPFont* Font = Fonts.Get(FHeader->Font());
        const TGPRectF Box = Measure(g, Text, Font, Inner);
        const TGPRectF At = PlaceCaption(FHeader->CaptionPosition(), FHeader->CaptionLeft(), FHeader->CaptionTop(),
                                         Inner, Box.Width, Box.Height);
        DrawTextAt(g, Text, Font, FHeader->Font()->Color(), 255, {At.X, At.Y});
    }
    if (FHeader->ArrowsVisible()) {
        if (FArrowLeftVisible) DrawArrow(g, true);
        if (FArrowRightVisible) DrawArrow(g, false);
    }
}

void TVazSmoothCalendar::DrawArrow(TGPGraphics* g, bool Left) {
    const TGPRectF A = GetArrowRect(Left);
    const Single S = A.Width;
    const TGPPointF Triangle[3] = {Left ? TGPPointF{A.X, A.Y + S / 2} : TGPPointF{A.X + S, A.Y + S / 2},
                                   Left ? TGPPointF{A.X + S, A.Y} : TGPPointF{A.X, A.Y},
                                   Left ? TGPPointF{A.X + S, A.Y + S} : TGPPointF{A.X, A.Y + S}};
    const INT Old = g->GetSmoothingMode();
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    TGPSolidBrush Brush(MakeARGBFromColor(255, FHeader->ArrowColor()));
    g->FillPolygon(&Brush, Triangle, 3);
    g->SetSmoothingMode(Old);
}

void TVazSmoothCalendar::DrawFooter(TGPGraphics* g) {
    if (!FFooter->Visible()) return;
    const TRect R = GetInnerClientRect();
    const Integer S = GetShadowOffset();
    TGDIPFill* F = FFooter->Fill();
    const Integer Less = HasBorder(F) && F->BorderWidth() != 0 ? 1 : 0;
    const Single Top = Single(R.Bottom - FFooter->Height() - S);
    const TGPRectF Band{Single(R.Left), Top, Single(R.Right - S - Less - R.Left), Single(R.Bottom - S - Less) - Top};
    const TGPRectF Inner = F->Fill(g, Band);
    String Text = FFooter->Text(FCurrentDate);
    if (Text.empty()) return;
    if (OnGetFooterText) OnGetFooterText(this, Text);
    TFontCache Fonts(g);
    TGPFont* Font = Fonts.Get(FFooter->Font());
    const TGPRectF Box = Measure(g, Text, Font, Inner);
    const TGPRectF At =
        PlaceCaption(FFooter->CaptionPosition(), FFooter->CaptionLeft(), FFooter->CaptionTop(), Inner, Box.Width, Box.Height);
    DrawTextAt(g, Text, Font, FFooter->Font()->Color(), 255, {At.X, At.Y});
}

void TVazSmoothCalendar::DrawDayOfWeek(TGPGraphics* g) {
    const TLayout L = Layout(g, dmDay, GetWeekRowCount());
    TFontCache Fonts(g);
    TFont* Font = FDateAppearance->DayOfWeekFont();
    TGPFont* GPFont = Fonts.Get(Font);
    const TDateTime First = EncodeDate(Word(FCurrentYear), Word(FCurrentMonth), 1);
    for (Integer Day = 1; Day <= 7; ++Day) {
        const TDateTime D = First + Day - 1;
        String Name = FormatSettings.ShortDayNames[size_t(DayOfWeek(D) - 1)];
        if (OnGetWeekDayName) OnGetWeekDayName(this, Day, Name);
        const TGPRectF Box = Measure(g, Name, GPFont, L.Area);
        const TGPRectF Cell{Single(L.Area.X + L.W * (GetDayOfWeekColumn(D) - 1)), Single(L.HH), Single(L.W), Box.Height};
        FDateAppearance->DayOfWeekFill()->Fill(g, Cell);
        DrawTextAt(g, Name, GPFont, Font->Color(), 255, {Single(Cell.X + (L.W - Box.Width) / 2), Single(L.HH)});
    }
}

void TVazSmoothCalendar::DrawWeekNumbers(TGPGraphics* g) {
    TVazSmoothCalendarDateWeekNumbers* WN = FDateAppearance->WeekNumbers();
    if (!WN->Visible()) return;
    const TLayout L = Layout(g, dmDay, GetWeekRowCount());
    const TRect& R = L.R;
    WN->Fill()->Fill(g, TGPRectF{Single(R.Left), Single(R.Top + L.HH - 1), Single(WN->Width()),
                                 Single(R.Bottom - L.FH - 1 - (R.Top + L.HH - 1))});
    TFontCache Fonts(g);
    TGPFont* Font = Fonts.Get(WN->Font());
    const Single Top = L.Area.Y - (FMetroStyle ? 1 : 0);
    const std::vector<Word> Weeks = WeekNumbersShown();
    for (size_t Row = 0; Row < Weeks.size(); ++Row)
        DrawTextCentred(g, IntToStr(Integer(Weeks[Row])), Font, WN->Font()->Color(), FWeekNumberOpc,
                        TGPRectF{0, Single(L.H * Row + Top), Single(WN->Width()), Single(L.H)});
}

std::vector<Word> TVazSmoothCalendar::WeekNumbersShown() const {
    // Each row is numbered by the ISO week of its first cell, shown or not.
    const TDateTime First = EncodeDate(Word(FCurrentYear), Word(FCurrentMonth), 1);
    const TDateTime Last = First + DaysInAMonth(Word(FCurrentYear), Word(FCurrentMonth)) - 1;
    std::vector<Word> Weeks;
    for (TDateTime D = First - GetDayOfWeekColumn(First) + 1; D <= Last; D += 7) Weeks.push_back(WeekOfTheYear(D));
    return Weeks;
}

void TVazSmoothCalendar::DrawRangeRuns(TGPGraphics* g, const TMonthGrid& Grid, const TLayout& L, Single XPos) {
    arrMulti.clear();
    FRows = 1;
    const TDateTime Start = GetStartDate(), End = GetEndDate();
    TGPRectF Run{};
    ForEachCell(Grid, [&](Integer I, TDateTime D, Integer Column, Integer Row) {
        if (D < Start || D > End) return true;
        const TGPRectF Cell{Single(XPos + L.Area.X + L.W * (Column - 1)), Single(L.Area.Y + L.H * (Row - 1)),
                            Single(L.W), Single(L.H)};
        const bool StartsOutside = !(YearOf(Start) == Grid.Year && MonthOf(Start) == Grid.Month) && I == Grid.First;
        if (D == Start || Row != FRows || StartsOutside) {
            Run = Cell;
            FRows = Row;
        } else {
            Run.Width += Single(L.W);
        }
        if (Column == 7 || I == Grid.First || I == Grid.Last || SameDate(D, Start) || SameDate(D, End)) {
            arrMulti.push_back(Run);
            Run = Cell;
        }
        return true;
    });
    TGDIPFill* F = FDateAppearance->SelectedDateFill();
    F->BeginUpdate();
    F->SetFocus(false);
    F->EndUpdate();
    for (const TGPRectF& R : arrMulti)
        FillAt(g, F, HasBorder(F) ? Shrunk(R, F->BorderWidth() / 2.0f) : R, FDayOpc);
}

void TVazSmoothCalendar::DrawDays(TGPGraphics* g, Integer Month, Integer Year, Single XPos) {
    const TMonthGrid Grid = MonthGrid(Year, Month);
    const TLayout L = Layout(g, dmDay, WeekRowCount(Year, Month));
    const bool Multi = FSelectedDateRange == TVazSmoothCalendarDateRange::drMultiDates;
    // The range runs belong to the month they were laid out for.
    if (Multi && !FSingleFillSelection) DrawRangeRuns(g, Grid, L, XPos);

    TVazSmoothCalendarDateAppearance* DA = FDateAppearance.get();
    TFontCache Fonts(g);
    TGDIPFill Work;
    TFont WorkFont;
    const TDateTime Start = GetStartDate(), End = GetEndDate();
    const TDateTime StartDay = DateOf(Start), EndDay = DateOf(End);
    const bool FocusShown = FFocused && FShowFocus && TabStop();
    const Single Top = L.Area.Y - (FMetroStyle ? 1 : 0);
    ForEachCell(Grid, [&](Integer I, TDateTime D, Integer Column, Integer Row) {
        TGPRectF R{Single(XPos + L.Area.X + L.W * (Column - 1)), Single(L.H * (Row - 1) + Top), Single(L.W), Single(L.H)};
        const bool Today = FShowCurrentDate && D == DateOf(FCurrentDate);
        const bool InSpan = D >= Start && D <= End;
        const bool InRange = D >= StartDay && D <= EndDay;
        const bool Before = I < 1, After = I > Grid.Days;
        TFont* PositionFont = Before ? DA->DateBeforeFont() : After ? DA->DateAfterFont() : DA->DateFont();
        WorkFont.Assign(Multi && InRange ? DA->SelectedDateFont() : PositionFont);
        const bool Selected = Multi ? InRange && FSingleFillSelection
                                    : FDisjunctDays->Count() > 0 ? IsDisjunct(D) : SameDate(D, FSelectedDate);
        // A range painted by runs gives its cells no fill of their own.
        if (!(Multi && InSpan && !FSingleFillSelection)) {
            TVazSmoothCalendarDateKind Kind = dkNormal;
            TGDIPFill* Fill;
            TFont* Font;
            if (!SelectableInDay(D))
                Kind = dkDisabled, Font = DA->DisabledDateFont(), Fill = DA->DisabledDateFill();
            else if (Selected)
                Kind = dkSelected, Font = DA->SelectedDateFont(), Fill = DA->SelectedDateFill();
            else if (Today && !InSpan)
                Kind = dkCurrent, Font = DA->CurrentDateFont(), Fill = DA->CurrentDateFill();
            else if (D == FHoverDate && !Today && !InSpan)
                Kind = dkHovered, Font = DA->HoverDateFont(), Fill = DA->HoverDateFill();
            // Plain cells by position; so is a day toggled off inside a single-date span.
            else if (!Before && !After && IsWeekend(D))
                Kind = dkWeekend, Font = DA->WeekendFont(), Fill = DA->WeekendFill();
            else
                Font = PositionFont, Fill = Before ? DA->DateBeforeFill() : After ? DA->DateAfterFill() : DA->DateFill();
            WorkFont.Assign(Font);
            Work.BeginUpdate();
            Work.Assign(Fill);
            Work.SetFocus(D == DateOf(FFocusDate) && FocusShown);
            Work.SetFocusColor(FFocusColor);
            Work.EndUpdate();
            if (OnDateFill) OnDateFill(this, &Work, &WorkFont, D, Kind);
            if (Kind != dkDisabled && HasBorder(&Work) && !FMetroStyle) R = Shrunk(R, Work.BorderWidth() / 2.0f);
            FillAt(g, &Work, R, FDayOpc);
        }
        String Text = IntToStr(DayOf(D));
        if (OnGetDateText) OnGetDateText(this, D, &WorkFont, Text);
        DrawTextCentred(g, Text, Fonts.Get(&WorkFont), WorkFont.Color(), FDayOpc, R);
        return true;
    });
    if (OnDateStatus) DrawStatusBubbles(g, Grid, L, XPos);
}

bool TVazSmoothCalendar::IsDisjunct(TDateTime Date) const {
    for (Integer I = 0; I < FDisjunctDays->Count(); ++I)
        if (SameDate(FDisjunctDays->Items(I)->DateTime(), Date)) return true;
    return false;
}

bool TVazSmoothCalendar::IsWeekend(TDateTime Date) {
    const Word Day = DayOfWeek(Date);
    return Day == 1 || Day == 7;
}

void TVazSmoothCalendar::DrawStatusBubbles(TGPGraphics* g, const TMonthGrid& Grid, const TLayout& L, Single XPos) {
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetTextRenderingHint(TextRenderingHint::TextRenderingHintAntiAlias);
    TGDIPStatus Bubble;
    const Single Top = L.Area.Y - (FMetroStyle ? 1 : 0);
    ForEachCell(Grid, [&](Integer, TDateTime D, Integer Column, Integer Row) {
        Bubble.Assign(FStatusAppearance.get());
        String Message;
        Integer OffsetX = 0, OffsetY = 0;
        OnDateStatus(this, D, Message, &Bubble, OffsetX, OffsetY);
        if (Message.empty()) return true;
        Bubble.CalculateSize(g, Message);
        const Integer X = Integer(Round(XPos + L.Area.X + L.W * Column - Bubble.GetWidth() * 2.0 / 3 + OffsetX));
        const Integer Y = Integer(Round(L.H * (Row - 1) + Top - Bubble.GetHeight() / 2.0 + OffsetY));
        Bubble.Draw(g, X, Y, 0, 0, true, Message);
        return true;
    });
    g->SetTextRenderingHint(TextRenderingHint::TextRenderingHintClearTypeGridFit);
}

void TVazSmoothCalendar::DrawMonths(TGPGraphics* g, Integer Year, Single XPos) {
    const TLayout L = Layout(g, dmMonth, 0);
    const TDateTime Today = DateOf(FCurrentDate);
    DrawGridCells(g, L, XPos, true, [&](Integer K, TGridCell& Cell) {
        const Integer Day = std::min<Integer>(DayOf(FFocusDate), DaysInAMonth(Word(Year), Word(K)));
        Cell.Date = EncodeDate(Word(Year), Word(K), Word(Day));
        if (K == FCurrentMonth && Year == FCurrentYear)
            Cell.Kind = dkSelected;
        else if (K == MonthOf(Today) && Year == YearOf(Today))
            Cell.Kind = dkCurrent;
        else if (FHoverDate != -1 && K == MonthOf(FHoverDate))
            Cell.Kind = dkHovered;
        Cell.Text = FormatSettings.ShortMonthNames[size_t(K - 1)];
        if (OnGetMonthName) OnGetMonthName(this, K, Cell.Text);
    });
}

void TVazSmoothCalendar::DrawYears(TGPGraphics* g, Integer YearFrom, Integer /*YearTo*/, Single XPos) {
    const TLayout L = Layout(g, dmYear, 0);
    const Integer ThisYear = YearOf(FCurrentDate);
    DrawGridCells(g, L, XPos, false, [&](Integer K, TGridCell& Cell) {
        const Integer Year = YearFrom + K - 1;
        const Integer Day = std::min<Integer>(DayOf(FFocusDate), DaysInAMonth(Word(Year), Word(FCurrentMonth)));
        Cell.Date = EncodeDate(Word(Year), Word(FCurrentMonth), Word(Day));
        if (Year == FCurrentYear)
            Cell.Kind = dkSelected;
        else if (Year == ThisYear)
            Cell.Kind = dkCurrent;
        else if (FHoverDate != -1 && Year == YearOf(FHoverDate))
            Cell.Kind = dkHovered;
        Cell.Text = IntToStr(Year);
        if (OnGetYearName) OnGetYearName(this, Year, Cell.Text);
    });
}

void TVazSmoothCalendar::DrawGridCells(TGPGraphics* g, const TLayout& L, Single XPos, bool Months,
                                       const std::function<void(Integer K, TGridCell& Cell)>& Choose) {
    TVazSmoothCalendarDateAppearance* DA = FDateAppearance.get();
    const Byte Layer = Months ? FMonthOpc : FYearOpc;
    const bool FocusShown = FFocused && FShowFocus && TabStop();
    TFontCache Fonts(g);
    TGDIPFill Work;
    TFont WorkFont;
    for (Integer K = 1; K <= 12; ++K) {
        const Integer C = (K - 1) % 4 + 1, Row = (K - 1) / 4 + 1;
        TGPRectF R{Single(XPos + L.Area.X + L.W * C - L.W), Single(L.H * (Row - 1) + L.Area.Y), Single(L.W), Single(L.H)};
        if (Months && FMetroStyle) R.X -= 1, R.Width += 1;
        const TGPPointF Origin{R.X, R.Y};
        TGridCell Cell;
        Choose(K, Cell);
        TGDIPFill* Fill;
        TFont* Font;
        switch (Cell.Kind) {
            case dkSelected: Fill = DA->SelectedDateFill(), Font = DA->SelectedDateFont(); break;
            case dkCurrent: Fill = DA->CurrentDateFill(), Font = DA->CurrentDateFont(); break;
            case dkHovered: Fill = DA->HoverDateFill(), Font = DA->HoverDateFont(); break;
            default: Fill = DA->DateFill(), Font = Months ? DA->MonthDateFont() : DA->YearDateFont(); break;
        }
        Work.BeginUpdate();
        Work.Assign(Fill);
        Work.EndUpdate();
        Work.SetFocus(SameDate(Cell.Date, FFocusDate) && FocusShown);
        if (Months) Work.SetFocusColor(FFocusColor);
        WorkFont.Assign(Font);
        const TVazSmoothCalendarNormalDateFillEvent& Event = Months ? OnMonthFill : OnYearFill;
        if (Event) Event(this, &Work, &WorkFont, Cell.Date, Cell.Kind);
        if (Cell.Kind != dkNormal && HasBorder(&Work) && !(Months && FMetroStyle)) R = Shrunk(R, Work.BorderWidth() / 2.0f);
        FillAt(g, &Work, R, Layer);
        TGPFont* GPFont = Fonts.Get(&WorkFont);
        const TGPRectF Box = Measure(g, Cell.Text, GPFont, TGPRectF{0, 0, 10000, 10000});
        DrawTextAt(g, Cell.Text, GPFont, WorkFont.Color(), Layer,
                   {Single((L.W - Box.Width) / 2 + Origin.X), Single((L.H - Box.Height) / 2 + Origin.Y)});
    }
}

// ---------------------------------------------------------------------------------------------
// Animation

bool TVazSmoothCalendar::AnimateValue(Single& Pos, Single Target, Single Speed, Single Threshold) {
    if (Pos > Target - Threshold && Pos < Target + Threshold) {
        Pos = Target;
        return false;
    }
    Speed = std::max(Speed, 1.0f);
    Pos = Single(Round(Pos < Target ? Pos + Speed : Pos - Speed));
    return true;
}

bool TVazSmoothCalendar::AnimateLayerOpacity(Byte& Opacity, Byte Target) {
    Single V = Opacity;
    const bool Moving = AnimateValue(V, Target, std::abs(V - Target) / 4, 0.1f);
    if (Moving) Opacity = Byte(std::clamp<Int64>(Round(V), 0, 255));
    return Moving;
}

void TVazSmoothCalendar::AnimateTimerTick(TObject*) {
    const TDateTime Today = ::Date();
    if (Today != FCurrentDate) {
        FCurrentDate = Today;
        FCurrentDay = DayOf(Today);
        Invalidate();
    }
    if (FAnimateDateMode) {
        // The shown layer fades to its target; once there the zoom level switches and the next
        // ticks fade the new layer in.
        Byte& Opacity = FDateMode == dmDay ? FDayOpc : FDateMode == dmMonth ? FMonthOpc : FYearOpc;
        const Byte Target = FDateMode == dmDay ? FDayOpcTo : FDateMode == dmMonth ? FMonthOpcTo : FYearOpcTo;
        FAnimateDayOpc = AnimateLayerOpacity(Opacity, Target);
        if (FAnimateDayOpc)
            SignalChange();
        else
            FDateMode = FTempDateMode;
    }
    if (!FAnimate || !FAnimation) return;
    Fanimating = AnimateValue(FCurrentPos, FPosTo, std::abs(FCurrentPos - FPosTo) / 4, 0.1f);
    if (Fanimating) {
        FHoverDate = -1;
        SignalChange();
        return;
    }
    // The slide has ended; the week numbers fade to their target.
    FCurrentPos = FPosTo = 0;
    SettleNavigation();
    Single V = FWeekNumberOpc;
    FAnimateOpacity = AnimateValue(V, FWeekNumberOpcTo, std::abs(V - FWeekNumberOpcTo) / 4, 1.0f);
    if (!FAnimateOpacity) {
        FWeekNumberOpc = FWeekNumberOpcTo;
        FAnimate = false;
        Invalidate();
        return;
    }
    FWeekNumberOpc = Byte(std::clamp<Int64>(Round(V), 0, 255));
    SignalChange();
}
