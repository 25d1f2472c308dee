// The customizer's button dialog: one entry's caption, hint, icon, visibility and caption display.
#pragma once
#include "toolbars/CustomizerU.h"

class TCusBtnForm : public TForm {
public:
    explicit TCusBtnForm(TComponent* AOwner);

    TButton* BtnOk;
    TButton* BtnCancel;
    TGroupBox* GroupBox1;
    TLabel* LblBtnCaption;
    TLabel* LblBtnHint;
    TLabel* LblGlyph;
    TCheckBox* ChkBtnVis;
    TCheckBox* ChkBtnShowCap;
    TEdit* EdtBtnHint;
    TEdit* EdtBtnCaption;
    TComboBox* CmBxGlyph;

    TVazToolBarCustomizer* ToolBarCustomizer() const { return FToolBarCustomizer; }
    void SetToolBarCustomizer(TVazToolBarCustomizer* Value) { FToolBarCustomizer = Value; }
    // The texts, the icon box and the entry's values, and the layout of what shows.
    void Prepare(TATBItemProp* Prop);
    // The edited values into the entry's record.
    void Apply(TATBItemProp* Prop);
    void OkBitBtnClick(TObject* Sender);

private:
    void CmBxGlyphDrawItem(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State);
    void ArrangeControls();

    TVazToolBarCustomizer* FToolBarCustomizer = nullptr;
};
