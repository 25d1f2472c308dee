// The pager's own buttons: their settings and the drawn close button.
#pragma once

#include "pages/VazOfficePagerSets.h"

class TPageButtonSettings : public TPersistent {
public:
    TPageButtonSettings();
    ~TPageButtonSettings() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    bool CloseButton() const { return FCloseButton; }
    void SetCloseButton(bool Value) { Store(FCloseButton, Value); }
    bool PageListButton() const { return FPageListButton; }
    void SetPageListButton(bool Value) { Store(FPageListButton, Value); }
    bool ClosedListButton() const { return FClosedListButton; }
    void SetClosedListButton(bool Value) { Store(FClosedListButton, Value); }
    bool ScrollButtonsAlways() const { return FScrollButtonsAlways; }
    void SetScrollButtonsAlways(bool Value) { Store(FScrollButtonsAlways, Value); }
    bool FirstButton() const { return FFirstButton; }
    void SetFirstButton(bool Value) { Store(FFirstButton, Value); }
    bool LastButton() const { return FLastButton; }
    void SetLastButton(bool Value) { Store(FLastButton, Value); }
    TCloseButtonLook CloseButtonLook() const { return FCloseButtonLook; }
    void SetCloseButtonLook(TCloseButtonLook Value) { Store(FCloseButtonLook, Value); }
    Integer ButtonSize() const { return FButtonSize; }
    void SetButtonSize(Integer Value) { Store(FButtonSize, Value); }
    bool ShowInsertButton() const { return FShowInsertButton; }
    void SetShowInsertButton(bool Value) { Store(FShowInsertButton, Value); }

    // Pictures are assigned into the owned ones and always notify.
    TGDIPPicture* CloseButtonPicture() const { return FCloseButtonPicture.get(); }
    void SetCloseButtonPicture(TGDIPPicture* Value) { Picture(FCloseButtonPicture, Value); }
    TGDIPPicture* PageListButtonPicture() const { return FPageListButtonPicture.get(); }
    void SetPageListButtonPicture(TGDIPPicture* Value) { Picture(FPageListButtonPicture, Value); }
    TGDIPPicture* ScrollButtonPrevPicture() const { return FScrollButtonPrevPicture.get(); }
    void SetScrollButtonPrevPicture(TGDIPPicture* Value) { Picture(FScrollButtonPrevPicture, Value); }
    TGDIPPicture* ScrollButtonNextPicture() const { return FScrollButtonNextPicture.get(); }
    void SetScrollButtonNextPicture(TGDIPPicture* Value) { Picture(FScrollButtonNextPicture, Value); }
    TGDIPPicture* ScrollButtonFirstPicture() const { return FScrollButtonFirstPicture.get(); }
    void SetScrollButtonFirstPicture(TGDIPPicture* Value) { Picture(FScrollButtonFirstPicture, Value); }
    TGDIPPicture* ScrollButtonLastPicture() const { return FScrollButtonLastPicture.get(); }
    void SetScrollButtonLastPicture(TGDIPPicture* Value) { Picture(FScrollButtonLastPicture, Value); }
    TGDIPPicture* ClosedListButtonPicture() const { return FClosedListButtonPicture.get(); }
    void SetClosedListButtonPicture(TGDIPPicture* Value) { Picture(FClosedListButtonPicture, Value); }

    const String& CloseButtonHint() const { return FCloseButtonHint; }
    void SetCloseButtonHint(const String& Value) { FCloseButtonHint = Value; }
    const String& InsertButtonHint() const { return FInsertButtonHint; }
    void SetInsertButtonHint(const String& Value) { FInsertButtonHint = Value; }
    const String& PageListButtonHint() const { return FPageListButtonHint; }
    void SetPageListButtonHint(const String& Value) { FPageListButtonHint = Value; }
    const String& ScrollButtonNextHint() const { return FScrollButtonNextHint; }
    void SetScrollButtonNextHint(const String& Value) { FScrollButtonNextHint = Value; }
    const String& ScrollButtonPrevHint() const { return FScrollButtonPrevHint; }
    void SetScrollButtonPrevHint(const String& Value) { FScrollButtonPrevHint = Value; }
    const String& ScrollButtonFirstHint() const { return FScrollButtonFirstHint; }
    void SetScrollButtonFirstHint(const String& Value) { FScrollButtonFirstHint = Value; }
    const String& ScrollButtonLastHint() const { return FScrollButtonLastHint; }
    void SetScrollButtonLastHint(const String& Value) { FScrollButtonLastHint = Value; }
    const String& ClosedListButtonHint() const { return FClosedListButtonHint; }
    void SetClosedListButtonHint(const String& Value) { FClosedListButtonHint = Value; }

    // ButtonSize times the scale, rounded.
    Integer GetScaledButtonSize() const;

    TNotifyEvent OnChange;
    Single FDPIScale = 1.0f;
    // The vertical glyphs that stand in for unchanged scroll pictures on left and right tabs.
    std::unique_ptr<TGDIPPicture> FScrollButtonDownPicture, FScrollButtonDownLastPicture;
    std::unique_ptr<TGDIPPicture> FScrollButtonUpPicture, FScrollButtonUpFirstPicture;
    bool FPrevPictureChanged = false, FNextPictureChanged = false;
    bool FFirstPictureChanged = false, FLastPictureChanged = false;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }
    void Picture(const std::unique_ptr<TGDIPPicture>& Field, TGDIPPicture* Value);
    void PictureChanged(TObject* Sender);

    bool FPageListButton = false, FCloseButton = false;
    std::unique_ptr<TGDIPPicture> FScrollButtonNextPicture, FScrollButtonPrevPicture;
    std::unique_ptr<TGDIPPicture> FPageListButtonPicture, FCloseButtonPicture;
    String FScrollButtonPrevHint = "Previous", FScrollButtonNextHint = "Next";
    String FCloseButtonHint = "Close", FPageListButtonHint = "Page List";
    bool FScrollButtonsAlways = false;
    std::unique_ptr<TGDIPPicture> FScrollButtonFirstPicture, FScrollButtonLastPicture;
    String FScrollButtonFirstHint = "First", FScrollButtonLastHint = "Last";
    bool FLastButton = false, FFirstButton = false;
    String FClosedListButtonHint = "Closed Pages";
    std::unique_ptr<TGDIPPicture> FClosedListButtonPicture;
    bool FClosedListButton = false;
    TCloseButtonLook FCloseButtonLook = TCloseButtonLook::cblOffice;
    Integer FButtonSize = 18;
    bool FShowInsertButton = false;
    String FInsertButtonHint = "Insert new page";
};

// The drawn close button of the Chrome look: a cross on a dark circle while hot.
class TVazPagerButton : public TGraphicControl {
public:
    explicit TVazPagerButton(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;
    bool MouseInside() const { return FMouseEnter; }
    bool Pressed() const { return FMouseDown; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    void SetHot(bool Value);

    bool FMouseEnter = false;
    TNotifyEvent FOnMouseLeave, FOnMouseEnter;
    bool FTransparent = true;
    bool FMouseDown = false;
    bool FDrawClose = true;
};
