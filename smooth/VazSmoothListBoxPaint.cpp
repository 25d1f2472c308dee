// Painting: background, items with their section headers and the pinned one, scroll indicator,
// lookup bar, header, footer and filter band.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

void PrepareSurface(TGPGraphics& g, TextRenderingHint Hint) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(Hint);
}

// Colour over Under at the opacity of a band (0..255).
TColor Over(TColor Color, TColor Under, Byte Opacity) { return BlendColors(Color, Under, Opacity * 100 / 255); }

}  // namespace

TColor smooth_listbox::DisabledInk(TColor Ink, TColor Back) {
    return ReadableDisabledColor(BlendColors(Ink, Back, 50), Ink, Back);
}

void TVazSmoothListBox::Paint() {
    TCanvas* C = GetCanvas();
    HDC DC = C->Handle();
    const TRect I = GetInsideRect();
    const Integer s = GetShadowOffset();
    {
        TGPGraphics g(DC);
        PrepareSurface(g, RenderingHint());
        const bool Bordered = FFill->BorderWidth() != 0 && FFill->BorderColor() != clNone;
        FFill->Fill(&g, MakeGPRectF(0, 0, REAL(Width() - (Bordered ? 1 : 0)), REAL(Height() - (Bordered ? 1 : 0))));
    }
    if (FDisplayList->Count() > 0) {
        const int Saved = SaveDC(DC);
        IntersectClipRect(DC, I.Left, I.Top + FHeader->GetHeight() + FFilter->GetHeight(), I.Right + 1,
                          I.Bottom - FFooter->GetHeight() - s + 1);
        {
            // Made after the clip, so that the items keep to the list area.
            TGPGraphics g(DC);
            PrepareSurface(g, RenderingHint());
            FPaintGraphics = &g;
            FPaintDC = DC;
            try {
                DrawItems(&g);
                DrawIndicator(&g);
                DrawLookUpBar(&g);
            } catch (...) {
                FPaintGraphics = nullptr;
                RestoreDC(DC, Saved);
                throw;
            }
            FPaintGraphics = nullptr;
        }
        RestoreDC(DC, Saved);
    }
    TGPGraphics g(DC);
    PrepareSurface(g, RenderingHint());
    DrawHeaderFooter(&g, FHeader.get(), true);
    DrawHeaderFooter(&g, FFooter.get(), false);
    if (FFilter->Visible() && FFilter->Enabled())
        FFilter->Fill()->Fill(&g, MakeGPRectF(REAL(I.Left), REAL(I.Top + FHeader->GetHeight()),
                                              REAL(I.Right - I.Left - s), REAL(FFilter->Height())));
    DrawDetailSlide();
}

void TVazSmoothListBox::DrawItems(TGPGraphics* g) {
    const Integer p = GetScrollPosition();
    const Integer ListTop = p + FHeader->GetHeight() + FFilter->GetHeight();
    // The entries the list area shows; the others would only be clipped away.
    const Integer t = std::max(0, FDisplayList->LastAtOrAbove(ListTop));
    const Integer b = FDisplayList->LastAtOrAbove(ListTop + GetListRect().Height());
    const bool Sections = FSections->Visible();
    TVazSmoothListBoxDisplayListItem* Floating = nullptr;
    Integer S = t;
    if (Sections)
        while (S > 0 && FDisplayList->GetItem(S)->Kind() == TVazSmoothListBoxItemKind::ikItem) --S;
    for (Integer k = t; k <= b; ++k) {
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(k);
        Entry->SetFloating(false);
        if (Entry->Kind() == TVazSmoothListBoxItemKind::ikItem) {
            if (!Entry->DisplayItem()->Splitter())
                Entry->DisplayItem()->Draw(GetCanvas(), Entry->ItemRect(), k, false, false, true);
        } else {
            S = k;
        }
        if (!Sections) continue;
        TVazSmoothListBoxDisplayListItem* Section = FDisplayList->GetItem(S);
        Section->SetFloating(ListTop >= Section->ItemRect().Top);
        if (Section->Floating()) Floating = Section;
    }
    if (!Sections) return;
    TVazSmoothListBoxDisplayListItem* Next = nullptr;
    bool AfterFloating = false;
    for (Integer k = t; k <= b; ++k) {
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(k);
        if (Entry->Kind() != TVazSmoothListBoxItemKind::ikSection) continue;
        if (Entry == Floating) {
            AfterFloating = true;
            continue;
        }
        if (AfterFloating && !Next) Next = Entry;
        DrawSection(g, Entry->ItemRect(), Entry->SectionCaption(), Entry->SectionCategoryID());
    }
    if (!Floating) return;
    const TRect F = Floating->ItemRect();
    const Integer h = F.Bottom - F.Top, Chrome = FHeader->GetHeight() + FFilter->GetHeight();
    Integer y = ListTop;
    if (Next && h + Chrome >= Next->ItemRect().Top - p) y = Next->ItemRect().Top - h;
    DrawSection(g, TRect{F.Left, y, F.Right, y + h}, Floating->SectionCaption(), Floating->SectionCategoryID());
}

void TVazSmoothListBox::DrawSection(TGPGraphics* g, const TRect& R, const String& Caption, Integer CategoryID) {
    if (!FSections->Visible()) return;
    bool DefaultDraw = true;
    DoSectionDraw(this, GetCanvas(), R, Caption, CategoryID, DefaultDraw);
    if (!DefaultDraw) return;
    const Integer Top = R.Top - GetScrollPosition();
    FillBand(g, MakeGPRectF(REAL(R.Left), REAL(Top), REAL(R.Right - R.Left), REAL(R.Bottom - R.Top)),
             FSections->GradientType(), FSections->Color(), FSections->ColorTo(), FSections->Opacity(),
             FSections->OpacityTo(), FSections->HatchStyle(), FSections->BorderColor(), FSections->BorderWidth());
    DefaultDraw = true;
    DoSectionDrawContent(this, GetCanvas(), R, Caption, CategoryID, DefaultDraw);
    if (!DefaultDraw) return;
    double x0 = R.Left + 2, y0 = Top + 2;
    TVazSmoothListBoxCategoryItem* Category = FCategories->ItemById(CategoryID);
    if (FImages && Category && Category->ImageIndex() >= 0 && Category->ImageIndex() < FImages->Count()) {
        if (FSections->ImageAlign() == TVazSmoothListBoxImageAlign::alLeft) {
            FImages->Draw(GetCanvas(), Integer(Round(x0)), Integer(Round(y0 - 1)), Category->ImageIndex());
            x0 += FImages->Width() + 4;
        } else {
            FImages->Draw(GetCanvas(), Integer(Round(R.Right - 2 - FImages->Width())), Integer(Round(y0 - 1)),
                          Category->ImageIndex());
        }
    }
    TGPSolidBrush Brush(ColorToARGB(FSections->Font()->Color()));
    g->DrawString(Caption, INT(Caption.size()), GPFont(FSections->Font()), MakeGPPointF(REAL(x0), REAL(y0)), &Brush);
}

TRect TVazSmoothListBox::GetCaptionRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader) {
    const TRect B = GetHeaderFooterRect(Bar, IsHeader);
    if (B.Width() <= 0 || B.Height() <= 0 || Bar->Caption().empty()) return {};
    const TMarkupResult Size = Markup(this, MeasureGraphics(), Bar->Font(), Bar->Caption(), Rect(0, 0, 10000, 10000),
                                      TMarkupMode::mmMeasure, Bar->CaptionURLColor(), Bar->CaptionShadowColor(),
                                      Bar->CaptionShadowOffset());
    Integer dx = Bar->CaptionLeft(), dy = Bar->CaptionTop();
    GetTextPosition(ToGPRect(B), Integer(Bar->CaptionLocation()), Size.YSize, Size.XSize, dx, dy);
    return Bounds(B.Left + dx, B.Top + dy, Size.XSize, Size.YSize);
}

void TVazSmoothListBox::DrawHeaderFooter(TGPGraphics* g, TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader) {
    if (!Bar || !Bar->Visible()) return;
    const TRect B = GetHeaderFooterRect(Bar, IsHeader);
    const TGPRectF J = Bar->Fill()->Fill(g, ToGPRect(B));
    if (Bar->Caption().empty()) return;
    const TMarkupResult Size = Markup(this, g, Bar->Font(), Bar->Caption(), Rect(0, 0, 10000, 10000),
                                      TMarkupMode::mmMeasure, Bar->CaptionURLColor(), Bar->CaptionShadowColor(),
                                      Bar->CaptionShadowOffset());
    Integer dx = Bar->CaptionLeft(), dy = Bar->CaptionTop();
    GetTextPosition(J, Integer(Bar->CaptionLocation()), Size.YSize, Size.XSize, dx, dy);
    Markup(this, g, Bar->Font(), Bar->Caption(),
           Bounds(Integer(Round(dx + J.X)), Integer(Round(dy + J.Y)), Size.XSize, Size.YSize), TMarkupMode::mmDraw,
           Bar->CaptionURLColor(), Bar->CaptionShadowColor(), Bar->CaptionShadowOffset());
}

void TVazSmoothListBox::DrawIndicator(TGPGraphics* g) {
    const Integer T = GetTotalHeight();
    if (!FScrollIndicator->Visible() || T < 0) return;
    const Integer H = Height(), p = GetScrollPosition(), s = GetShadowOffset();
    const Integer c = FHeader->GetHeight() + FFilter->GetHeight() + FFooter->GetHeight() + s;
    const double th = T > 0 && H > 0 ? double(H - c) / (T + H + s) * H : 0;
    const double to = p > 0 && T > 0 ? (H - c - th) / T * p : 0;
    Integer x = GetInsideRect().Right - FScrollIndicator->Width() - 2;
    if (FLookUpBar->Position() == TVazSmoothListBoxLookUpBarPosition::pRight) x -= FLookUpBar->GetWidth();
    const Integer Opacity = FScrollIndicator->Style() == TScrollIndicatorStyle::ssAlways
                                ? FScrollIndicator->Opacity()
                                : FScrollIndicator->GetAnimationOpacity();
    FillBand(g, MakeGPRectF(REAL(x - s), REAL(FHeader->GetHeight() + to + FFilter->GetHeight()),
                            REAL(FScrollIndicator->Width()), REAL(th)),
             FScrollIndicator->GradientType(), FScrollIndicator->Color(), FScrollIndicator->ColorTo(), Opacity, Opacity,
             FScrollIndicator->HatchStyle());
}

Integer TVazSmoothListBox::LookupExtent(TCanvas* ACanvas) {
    Integer e = 0;
    for (Integer k = 0; k < FCategories->Count(); ++k) {
        TVazSmoothListBoxCategoryItem* Category = FCategories->Items(k);
        const String& Text = Category->ShownLookupText();
        Integer Extent = FLookUpBar->Rotated() ? ACanvas->TextHeight(Text) : ACanvas->TextWidth(Text);
        if (!FLookUpBar->Rotated() && FImages && Category->ImageIndex() >= 0 && Category->ImageIndex() < FImages->Count())
            Extent += FImages->Width();
        e = std::max(e, Extent);
    }
    return e > 0 ? e + 4 : 0;
}

void TVazSmoothListBox::DrawLookUpBar(TGPGraphics* g) {
    if (!GetLookUpBarVisible()) return;
    TVazSmoothListBoxLookUpBar* Bar = FLookUpBar.get();
    TCanvas* C = MeasureCanvas();
    C->Font()->Assign(Bar->Font());
    const TRect I = GetInsideRect();
    const Integer s = GetShadowOffset();
    const bool Left = Bar->Position() == TVazSmoothListBoxLookUpBarPosition::pLeft;
    const bool Alphanumeric = FCategoryType == TVazSmoothListBoxCategoryType::alphanumeric;
    const Integer e = LookupExtent(C);
    const Integer w = Alphanumeric ? C->TextWidth("W") + Bar->Margin() : e;
    const Integer Top = I.Top + FHeader->GetHeight() + FFilter->GetHeight();
    const Integer Bottom = I.Bottom - FFooter->GetHeight() - s;
    FillBand(g, MakeGPRectF(REAL(Left ? I.Left : I.Right - w - s), REAL(Top), REAL(Left ? w + I.Left : w), REAL(Bottom - Top)),
             Bar->GradientType(), Bar->Color(), Bar->ColorTo(), Bar->Opacity(), Bar->OpacityTo(), Bar->HatchStyle());
    TGPStringFormat Format(Bar->Rotated() ? StringFormatFlagsDirectionVertical : 0);
    // The band is translucent over the list's fill: letters without items have to read on both.
    const TColor ListTo = FFill->GradientType() == TVazGradientType::gtSolid || FFill->ColorTo() == clNone ? FFill->Color()
                                                                                                        : FFill->ColorTo();
    const TColor Behind = FaintestBack(Bar->DisabledFont()->Color(), {Over(Bar->Color(), FFill->Color(), Bar->Opacity()),
                                                                      Over(Bar->ColorTo(), ListTo, Bar->OpacityTo())});
    TGPSolidBrush Enabled(ColorToARGB(Bar->Font()->Color())),
        Disabled(ColorToARGB(ReadableDisabledColor(Bar->DisabledFont()->Color(), Bar->Font()->Color(), Behind)));
    TGPFont* EnabledFont = GPFont(Bar->Font());
    TGPFont* DisabledFont = GPFont(Bar->DisabledFont());
    const auto DrawEntry = [&](const String& Text, double x, double y, bool On) {
        g->DrawString(Text, INT(Text.size()), On ? EnabledFont : DisabledFont, MakeGPPointF(REAL(x), REAL(y)), &Format,
                      On ? &Enabled : &Disabled);
    };
    const double Room = I.Bottom - Top - s - FFooter->GetHeight();
    if (Alphanumeric) {
        const Integer n = Bar->Numeric() ? 36 : 26;
        Integer hx = C->TextWidth("W"), vy = C->TextHeight("gh");
        if (Bar->Rotated()) std::swap(hx, vy);
        const Integer x = Left ? I.Left + Bar->Margin() / 2 : I.Right - s - (Bar->Margin() / 2 + hx);
        for (Integer i = 1; i <= n; ++i) {
            const double y = Bar->AutoSize() ? Top + Round(Room / n * (i - 1)) : Top + double(i - 1) * (vy + Bar->Spacing());
            DrawEntry(String(1, Bar->EntryChar(i)), x, y, Bar->Entry(i));
        }
        return;
    }
    const Integer n = FCategories->Count();
    const std::vector<bool>& Flags = Bar->CategoryFlags();
    double y = Top;
    for (Integer k = 0; k < n; ++k) {
        TVazSmoothListBoxCategoryItem* Category = FCategories->Items(k);
        const String& Text = Category->ShownLookupText();
        Integer hx = C->TextWidth(Text), vy = C->TextHeight(Text);
        if (Bar->Rotated()) std::swap(hx, vy);
        const bool Image = FImages && Category->ImageIndex() >= 0 && Category->ImageIndex() < FImages->Count();
        double x, ImageX;
        if (Left) {
            x = I.Left + (e - 4 - hx) / 2;
            ImageX = Bar->Rotated() && Image ? I.Left + (e - 4 - FImages->Width()) / 2 : I.Left;
        } else {
            x = I.Right - 1 - s - (e + 4 + hx) / 2;
            ImageX = Bar->Rotated() && Image ? I.Right - 1 - s - (e + 4 + FImages->Width()) / 2 : I.Right - 1 - e;
        }
        if (!Bar->Rotated() && Image) x += FImages->Width() / 2;
        if (Bar->AutoSize()) y = Top + Round(Room / n * k);
        const double TextY = Bar->Rotated() && Image ? y + FImages->Height() : y;
        if (!Flags.empty()) DrawEntry(Text, x, TextY, k < Integer(Flags.size()) && Flags[size_t(k)]);
        if (Image)
            FImages->Draw(GetCanvas(), Integer(Round(Bar->Rotated() ? ImageX : ImageX + 3)), Integer(Round(y + 1)),
                          Category->ImageIndex());
        if (!Bar->AutoSize()) y += vy + Bar->Spacing() + (Bar->Rotated() && Image ? FImages->Height() : 0);
    }
}
