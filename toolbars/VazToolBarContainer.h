// A toolbar item that holds other controls inside a framed, optionally captioned box and shows
// its parent's picture behind them.
#pragma once
#include <memory>

#include "graphics/VazHintInfo.h"
#include "platform/core/Streaming.h"
#include "toolbarlook/VazToolBarAppearance.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazToolBar.h"

class TVazToolBarContainer : public TCustomControl, public IVazToolBarContainer {
public:
    explicit TVazToolBarContainer(TComponent* AOwner);
    ~TVazToolBarContainer() override;

    // Its toolbar items answer to the toolbar and its glow buttons' keys go to it.
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value);
    // With a toolbar and its styler, the frame takes the styler's container look.
    bool ParentStyler() const { return FParentStyler; }
    void SetParentStyler(bool Value);
    bool Line3D() const { return FLine3D; }
    void SetLine3D(bool Value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    // clNone draws no frame.
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor Value);
    TGradientBackground* Color() const { return FColor.get(); }
    void SetColor(TGradientBackground* Value);
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    // Room kept free inside on every side, 0 to 14; other values are ignored.
    Integer Margins() const { return FMargins; }
    void SetMargins(Integer Value);

    const TPropTable* PublishedProperties() const override;

protected:
    void ReadState(TReader* Reader) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AdjustClientRect(TRect& Rect) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    void ShareToolBar();
    void ShareToolBar(TControl* Control);
    void ControlInserted(TControl* Control);
    void ControlRemoved(TControl* Control);
    void ApplyStylerToChildren();
    void ClampChildren();
    void PaintFrame(TColor Line, bool Highlight);

    TVazCustomToolBar* FVazToolBar = nullptr;
    bool FParentStyler = true;
    bool FLine3D = true;
    String FCaption;
    TColor FLineColor = clBtnShadow;
    std::unique_ptr<TGradientBackground> FColor;
    Integer FMargin = 2;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    Integer FMargins = 0;
    bool FInternalUpdating = false;
};
