// The smooth list box's look: item appearance, header and footer, sections, scroll indicator.
#pragma once

#include <memory>

#include "graphics/GDIPButton.h"
#include "graphics/GDIPProgress.h"
#include "smooth/VazSmoothListBoxTypes.h"

class TVazSmoothListBoxItemAppearance : public TPersistent {
public:
    explicit TVazSmoothListBoxItemAppearance(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxItemAppearance() override;
    // Spacing, height, the normal, selected and disabled fills, progress and button looks and the
    // delete button; not the alternate and info fills, node pictures or separator colours.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TGDIPFill* FillAlternate() const { return FFillAlternate.get(); }
    void SetFillAlternate(TGDIPFill* Value) { CopyObject(FFillAlternate.get(), Value); }
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { CopyObject(FFill.get(), Value); }
    TGDIPFill* FillSelected() const { return FFillSelected.get(); }
    void SetFillSelected(TGDIPFill* Value) { CopyObject(FFillSelected.get(), Value); }
    TGDIPFill* FillSelectedAlternate() const { return FFillSelectedAlternate.get(); }
    void SetFillSelectedAlternate(TGDIPFill* Value) { CopyObject(FFillSelectedAlternate.get(), Value); }
    TGDIPFill* FillDisabled() const { return FFillDisabled.get(); }
    void SetFillDisabled(TGDIPFill* Value) { CopyObject(FFillDisabled.get(), Value); }
    TGDIPProgress* ProgressAppearance() const { return FProgressAppearance.get(); }
    void SetProgressAppearance(TGDIPProgress* Value) { CopyObject(FProgressAppearance.get(), Value); }
    TGDIPButton* ButtonAppearance() const { return FButtonAppearance.get(); }
    void SetButtonAppearance(TGDIPButton* Value) { CopyObject(FButtonAppearance.get(), Value); }
    Integer VerticalSpacing() const { return FVerticalSpacing; }
    void SetVerticalSpacing(Integer Value) { StoreLayout(FVerticalSpacing, Value); }
    Integer HorizontalSpacing() const { return FHorizontalSpacing; }
    void SetHorizontalSpacing(Integer Value) { StoreLayout(FHorizontalSpacing, Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { StoreLayout(FHeight, Value); }
    TGDIPFill* InfoFill() const { return FInfoFill.get(); }
    void SetInfoFill(TGDIPFill* Value) { CopyObject(FInfoFill.get(), Value); }
    TGDIPFill* InfoFillSelected() const { return FInfoFillSelected.get(); }
    void SetInfoFillSelected(TGDIPFill* Value) { CopyObject(FInfoFillSelected.get(), Value); }
    TGDIPFill* InfoFillDisabled() const { return FInfoFillDisabled.get(); }
    void SetInfoFillDisabled(TGDIPFill* Value) { CopyObject(FInfoFillDisabled.get(), Value); }
    const String& DeleteButtonCaption() const { return FDeleteButtonCaption; }
    void SetDeleteButtonCaption(const String& Value) { StoreLook(FDeleteButtonCaption, Value); }
    TFont* DeleteButtonFont() const { return FDeleteButtonFont.get(); }
    void SetDeleteButtonFont(TFont* Value) { CopyObject(FDeleteButtonFont.get(), Value); }
    Integer DeleteButtonHeight() const { return FDeleteButtonHeight; }
    void SetDeleteButtonHeight(Integer Value) { StoreLook(FDeleteButtonHeight, Value); }
    Integer DeleteButtonWidth() const { return FDeleteButtonWidth; }
    void SetDeleteButtonWidth(Integer Value) { StoreLook(FDeleteButtonWidth, Value); }
    TColor DeleteButtonColor() const { return FDeleteButtonColor; }
    void SetDeleteButtonColor(TColor Value) { StoreLook(FDeleteButtonColor, Value); }
    TColor DeleteButtonColorDown() const { return FDeleteButtonColorDown; }
    void SetDeleteButtonColorDown(TColor Value) { StoreLook(FDeleteButtonColorDown, Value); }
    TVazGDIPPicture* NodeOpen() const { return FNodeOpen.get(); }
    void SetNodeOpen(TVazGDIPPicture* Value) { CopyObject(FNodeOpen.get(), Value); }
    const String& NodeOpenName() const { return FNodeOpenName; }
    void SetNodeOpenName(const String& Value) { StoreLook(FNodeOpenName, Value); }
    TVazGDIPPicture* NodeClosed() const { return FNodeClosed.get(); }
    void SetNodeClosed(TVazGDIPPicture* Value) { CopyObject(FNodeClosed.get(), Value); }
    const String& NodeClosedName() const { return FNodeClosedName; }
    void SetNodeClosedName(const String& Value) { StoreLook(FNodeClosedName, Value); }
    TColor SeparatorLineColor() const { return FSeparatorLineColor; }
    void SetSeparatorLineColor(TColor Value) { StoreLook(FSeparatorLineColor, Value); }
    TColor SeparatorLineShadowColor() const { return FSeparatorLineShadowColor; }
    void SetSeparatorLineShadowColor(TColor Value) { StoreLook(FSeparatorLineShadowColor, Value); }
    bool UseInfoFill() const { return FUseInfoFill; }
    // Stored without a repaint: it shows at the next one.
    void SetUseInfoFill(bool Value) { FUseInfoFill = Value; }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void StoreLook(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed(nullptr);
    }
    template <typename T>
    void StoreLayout(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        LayoutChanged();
    }
    template <typename T>
    void CopyObject(T* Own, T* Value) {
        if (Own != Value) Own->Assign(Value);
    }
    void Changed(TObject* Sender);
    void LayoutChanged();

    TVazSmoothListBox* FOwner;
    std::unique_ptr<TGDIPFill> FFillAlternate, FFill, FFillSelected, FFillSelectedAlternate, FFillDisabled;
    std::unique_ptr<TGDIPProgress> FProgressAppearance;
    std::unique_ptr<TGDIPButton> FButtonAppearance;
    Integer FVerticalSpacing = 0, FHorizontalSpacing = 0, FHeight = 30;
    std::unique_ptr<TGDIPFill> FInfoFill, FInfoFillSelected, FInfoFillDisabled;
    String FDeleteButtonCaption = "Delete";
    std::unique_ptr<TFont> FDeleteButtonFont;
    Integer FDeleteButtonHeight = 22, FDeleteButtonWidth = 45;
    TColor FDeleteButtonColor = 0x0000FF, FDeleteButtonColorDown = 0x0000D9;
    std::unique_ptr<TVazGDIPPicture> FNodeOpen, FNodeClosed;
    String FNodeOpenName, FNodeClosedName;
    TColor FSeparatorLineColor = clNone, FSeparatorLineShadowColor = clNone;
    bool FUseInfoFill = false;
};

class TVazSmoothListBoxHeaderFooter : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxHeaderFooter(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxHeaderFooter() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 when hidden; the height plus the fill's border when that has a colour.
    Integer GetHeight() const;
    // The link of the caption at (X, Y) when the point lies in r; the focus link with Focus.
    String GetAnchorAt(const TRect& r, Integer X, Integer Y, bool Focus);

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Store(FCaption, Value); }
    TColor CaptionURLColor() const { return FCaptionURLColor; }
    void SetCaptionURLColor(TColor Value) { Store(FCaptionURLColor, Value); }
    TColor CaptionShadowColor() const { return FCaptionShadowColor; }
    void SetCaptionShadowColor(TColor Value) { Store(FCaptionShadowColor, Value); }
    Integer CaptionShadowOffset() const { return FCaptionShadowOffset; }
    void SetCaptionShadowOffset(Integer Value) { Store(FCaptionShadowOffset, Value); }
    TVazSmoothListBoxCaptionLocation CaptionLocation() const { return FCaptionLocation; }
    void SetCaptionLocation(TVazSmoothListBoxCaptionLocation Value) { Store(FCaptionLocation, Value); }
    Integer CaptionLeft() const { return FCaptionLeft; }
    void SetCaptionLeft(Integer Value) { Store(FCaptionLeft, Value); }
    Integer CaptionTop() const { return FCaptionTop; }
    void SetCaptionTop(Integer Value) { Store(FCaptionTop, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { if (Value != FFont.get()) FFont->Assign(Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    TNotifyEvent OnChange;

private:
    void Changed() override;
    void Relayout();

    std::unique_ptr<TGDIPFill> FFill;
    Integer FHeight = 40;
    String FCaption;
    TColor FCaptionURLColor = 0xFF0000, FCaptionShadowColor = 0x808080;
    Integer FCaptionShadowOffset = 5;
    TVazSmoothListBoxCaptionLocation FCaptionLocation = TVazSmoothListBoxCaptionLocation::cpCenterCenter;
    Integer FCaptionLeft = 0, FCaptionTop = 0;
    std::unique_ptr<TFont> FFont;
    bool FVisible = true;
};

class TVazSmoothListBoxSections : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxSections(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxSections() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // -1: the text height of "gh" in Font plus 4.
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { if (Value != FFont.get()) FFont->Assign(Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Store(FBorderColor, Value); }
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value) { Store(FBorderWidth, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    Byte OpacityTo() const { return FOpacityTo; }
    void SetOpacityTo(Byte Value) { Store(FOpacityTo, Value); }
    TVazSmoothListBoxImageAlign ImageAlign() const { return FImageAlign; }
    void SetImageAlign(TVazSmoothListBoxImageAlign Value) { Store(FImageAlign, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;

    Integer FHeight = -1;
    std::unique_ptr<TFont> FFont;
    bool FVisible = false;
    TVazGradientType FGradientType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    TColor FBorderColor = 0xC0C0C0;
    Integer FBorderWidth = 1;
    TColor FColor = 0xFFFFFF, FColorTo = 0xC0C0C0;
    Byte FOpacity = 180, FOpacityTo = 180;
    TVazSmoothListBoxImageAlign FImageAlign = TVazSmoothListBoxImageAlign::alLeft;
};

class TVazSmoothListBoxIndicator : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxIndicator(TVazSmoothListBox* AOwner);
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Width when visible, else 0.
    Integer GetWidth() const { return FVisible ? FWidth : 0; }
    // The fading opacity while the list animates a scroll and Fade is on; Opacity otherwise.
    Integer GetAnimationOpacity() const;
    Integer AnimationOpacity() const { return FAnimationOpacity; }
    void SetAnimationOpacity(Integer Value) { FAnimationOpacity = Value; }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    bool Fade() const { return FFade; }
    void SetFade(bool Value) { Store(FFade, Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    TScrollIndicatorStyle Style() const { return FStyle; }
    void SetStyle(TScrollIndicatorStyle Value) { FStyle = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { Store(FWidth, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;

    Integer FAnimationOpacity = 0;
    TColor FColor = 0x000000, FColorTo = 0x808080;
    bool FFade = true;
    TVazGradientType FGradientType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    Byte FOpacity = 100;
    TScrollIndicatorStyle FStyle = TScrollIndicatorStyle::ssiPhone;
    bool FVisible = true;
    Integer FWidth = 5;
};
