// The toolbar customizer: a component that lets the end user rearrange one toolbar in its dialogs
// and keeps the result in a layout file.
#pragma once
#include <unordered_map>
#include <unordered_set>

#include "platform/forms/Buttons.h"
#include "platform/rtl/SysUtils.h"
#include "toolbars/VazToolBar.h"

class TBasicAction;
class TCustomizerForm;
class TVazToolBarCustomizer;

// How the layout file names an item's kind: "VAZTOOLBARBUTTON", "VAZTOOLBARSEPARATOR",
// "VAZCUSTOMGLOWBUTTON", or "-1" for any other control.
String LayoutClassName(TControl* C);
// The key of item I: "Name", the number and the suffix.
String LayoutKey(Integer I, const String& Suffix);
// A stored name as a component name: characters no identifier holds become "_".
String AsIdentifier(const String& Name);

// What the user can add to the toolbar: buttons and glow buttons made from a command take its
// caption, action and handler.
class TATBCommand : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    // From another command: its caption and handler, not its icon or action.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& Caption() const { return FCaption; }
    // Blanks become "_".
    void SetCaption(const String& Value);
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value) { FItemIndex = Value; }
    TBasicAction* Action() const { return FAction; }
    // A custom action also gives its caption; the customizer forgets the action when it is freed.
    void SetAction(TBasicAction* Value);

    TNotifyEvent OnExecute;

private:
    friend class TVazToolBarCustomizer;
    String FCaption;
    Integer FItemIndex = -1;
    TBasicAction* FAction = nullptr;
};

class TATBCommands : public TOwnedCollection {
public:
    explicit TATBCommands(TVazToolBarCustomizer* AOwner);
    TATBCommand* Add() { return static_cast<TATBCommand*>(TCollection::Add()); }
    TATBCommand* Insert(Integer Index) { return static_cast<TATBCommand*>(TCollection::Insert(Index)); }
    TATBCommand* Items(Integer Index) const { return static_cast<TATBCommand*>(TCollection::Items(Index)); }
};

// Which item properties the user may edit, and the layout stores and applies.
class TButtonProperties : public TPersistent {
public:
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    bool Caption() const { return FCaption; }
    void SetCaption(bool Value) { FCaption = Value; }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value) { FShowCaption = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool Hint() const { return FHint; }
    void SetHint(bool Value) { FHint = Value; }
    bool Glyph() const { return FGlyph; }
    void SetGlyph(bool Value) { FGlyph = Value; }
    bool Any() const { return FCaption || FShowCaption || FVisible || FHint || FGlyph; }

private:
    bool FCaption = true;
    bool FShowCaption = true;
    bool FVisible = false;
    bool FHint = true;
    bool FGlyph = true;
};

// Which actions the customizer dialog offers.
class TCustomizedOptions : public TPersistent {
public:
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    bool AddButton() const { return FAddButton; }
    void SetAddButton(bool Value) { FAddButton = Value; }
    bool ReOrder() const { return FReOrder; }
    void SetReOrder(bool Value) { FReOrder = Value; }
    bool Delete() const { return FDelete; }
    void SetDelete(bool Value) { FDelete = Value; }
    bool DeleteAll() const { return FDeleteAll; }
    void SetDeleteAll(bool Value) { FDeleteAll = Value; }
    bool AddSeparator() const { return FAddSeparator; }
    void SetAddSeparator(bool Value) { FAddSeparator = Value; }
    bool AddGlowButton() const { return FAddGlowButton; }
    void SetAddGlowButton(bool Value) { FAddGlowButton = Value; }
    bool EditButton() const { return FEditButton; }
    void SetEditButton(bool Value) { FEditButton = Value; }

private:
    bool FAddButton = true;
    bool FReOrder = true;
    bool FDelete = true;
    bool FDeleteAll = false;
    bool FAddSeparator = true;
    bool FAddGlowButton = true;
    bool FEditButton = true;
};

// One entry of the dialog's item list: the control it stands for (nullptr for an entry added in
// the dialog) and the properties the user edits.
struct TATBItemProp : public TObject {
    TControl* ATBItem = nullptr;
    bool CustomizerCreated = false;
    bool IsSeparator = false;
    bool IsATBButton = false;
    Integer ImageIndex = -1;
    // Of a separator added in the dialog: the name its control will get.
    String Caption;
    bool ShowCaption = false;
    String Hint;
    bool Visible = true;
    Integer CommandID = -1;
    bool ForceImageIndex = false;
    bool IsGlowButton = false;
};

// The texts and switches of the customizer's two dialogs.
class TDialogSettings : public TPersistent {
public:
    // From other settings: everything but Customize.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& Caption() const { return F.Caption; }
    void SetCaption(const String& Value) { F.Caption = Value; }
    const String& ToolBarLabel() const { return F.ToolBarLabel; }
    void SetToolBarLabel(const String& Value) { F.ToolBarLabel = Value; }
    const String& CommandLabel() const { return F.CommandLabel; }
    void SetCommandLabel(const String& Value) { F.CommandLabel = Value; }
    const String& CaptionLabel() const { return F.CaptionLabel; }
    void SetCaptionLabel(const String& Value) { F.CaptionLabel = Value; }
    const String& GlyphPosLabel() const { return F.GlyphPosLabel; }
    void SetGlyphPosLabel(const String& Value) { F.GlyphPosLabel = Value; }
    const String& LargeIconCheck() const { return F.LargeIconCheck; }
    void SetLargeIconCheck(const String& Value) { F.LargeIconCheck = Value; }
    const String& TopHint() const { return F.TopHint; }
    void SetTopHint(const String& Value) { F.TopHint = Value; }
    const String& UpHint() const { return F.UpHint; }
    void SetUpHint(const String& Value) { F.UpHint = Value; }
    const String& DownHint() const { return F.DownHint; }
    void SetDownHint(const String& Value) { F.DownHint = Value; }
    const String& BottomHint() const { return F.BottomHint; }
    void SetBottomHint(const String& Value) { F.BottomHint = Value; }
    const String& AddHint() const { return F.AddHint; }
    void SetAddHint(const String& Value) { F.AddHint = Value; }
    const String& AddGlowButtonHint() const { return F.AddGlowButtonHint; }
    void SetAddGlowButtonHint(const String& Value) { F.AddGlowButtonHint = Value; }
    const String& AddSeparatorHint() const { return F.AddSeparatorHint; }
    void SetAddSeparatorHint(const String& Value) { F.AddSeparatorHint = Value; }
    const String& DeleteHint() const { return F.DeleteHint; }
    void SetDeleteHint(const String& Value) { F.DeleteHint = Value; }
    const String& DeleteAllHint() const { return F.DeleteAllHint; }
    void SetDeleteAllHint(const String& Value) { F.DeleteAllHint = Value; }
    const String& EditHint() const { return F.EditHint; }
    void SetEditHint(const String& Value) { F.EditHint = Value; }
    const String& OKButtonCaption() const { return F.OKButtonCaption; }
    void SetOKButtonCaption(const String& Value) { F.OKButtonCaption = Value; }
    const String& OKButtonHint() const { return F.OKButtonHint; }
    void SetOKButtonHint(const String& Value) { F.OKButtonHint = Value; }
    const String& CancelButtonCaption() const { return F.CancelButtonCaption; }
    void SetCancelButtonCaption(const String& Value) { F.CancelButtonCaption = Value; }
    const String& CancelButtonHint() const { return F.CancelButtonHint; }
    void SetCancelButtonHint(const String& Value) { F.CancelButtonHint = Value; }
    const String& ResetButtonCaption() const { return F.ResetButtonCaption; }
    void SetResetButtonCaption(const String& Value) { F.ResetButtonCaption = Value; }
    const String& ResetButtonHint() const { return F.ResetButtonHint; }
    void SetResetButtonHint(const String& Value) { F.ResetButtonHint = Value; }
    const String& GlyphPositionLeftCaption() const { return F.GlyphPositionLeftCaption; }
    void SetGlyphPositionLeftCaption(const String& Value) { F.GlyphPositionLeftCaption = Value; }
    const String& GlyphPositionTopCaption() const { return F.GlyphPositionTopCaption; }
    void SetGlyphPositionTopCaption(const String& Value) { F.GlyphPositionTopCaption = Value; }
    const String& GlyphPositionRightCaption() const { return F.GlyphPositionRightCaption; }
    void SetGlyphPositionRightCaption(const String& Value) { F.GlyphPositionRightCaption = Value; }
    const String& GlyphPositionBottomCaption() const { return F.GlyphPositionBottomCaption; }
    void SetGlyphPositionBottomCaption(const String& Value) { F.GlyphPositionBottomCaption = Value; }
    const String& GlyphEditNoneIconCaption() const { return F.GlyphEditNoneIconCaption; }
    void SetGlyphEditNoneIconCaption(const String& Value) { F.GlyphEditNoneIconCaption = Value; }
    const String& ButtonEditCaption() const { return F.ButtonEditCaption; }
    void SetButtonEditCaption(const String& Value) { F.ButtonEditCaption = Value; }
    const String& ButtonEditCaptionLabel() const { return F.ButtonEditCaptionLabel; }
    void SetButtonEditCaptionLabel(const String& Value) { F.ButtonEditCaptionLabel = Value; }
    const String& ButtonEditHintLabel() const { return F.ButtonEditHintLabel; }
    void SetButtonEditHintLabel(const String& Value) { F.ButtonEditHintLabel = Value; }
    const String& ButtonEditIconLabel() const { return F.ButtonEditIconLabel; }
    void SetButtonEditIconLabel(const String& Value) { F.ButtonEditIconLabel = Value; }
    const String& ButtonEditCaptionCheck() const { return F.ButtonEditCaptionCheck; }
    void SetButtonEditCaptionCheck(const String& Value) { F.ButtonEditCaptionCheck = Value; }
    const String& ButtonEditVisibleCheck() const { return F.ButtonEditVisibleCheck; }
    void SetButtonEditVisibleCheck(const String& Value) { F.ButtonEditVisibleCheck = Value; }
    const String& Customize() const { return F.Customize; }
    void SetCustomize(const String& Value) { F.Customize = Value; }
    bool EditCaption() const { return F.EditCaption; }
    void SetEditCaption(bool Value) { F.EditCaption = Value; }
    bool EditGlyphPosition() const { return F.EditGlyphPosition; }
    void SetEditGlyphPosition(bool Value) { F.EditGlyphPosition = Value; }
    bool LargeIcon() const { return F.LargeIcon; }
    void SetLargeIcon(bool Value) { F.LargeIcon = Value; }
    bool EditGlyph() const { return F.EditGlyph; }
    void SetEditGlyph(bool Value) { F.EditGlyph = Value; }
    bool EditGlyphVisible() const { return F.EditGlyphVisible; }
    void SetEditGlyphVisible(bool Value) { F.EditGlyphVisible = Value; }

private:
    struct TValues {
        String Caption = "Customizer";
        String ToolBarLabel = "ToolBar Items:";
        String CommandLabel = "Commands";
        String CaptionLabel = "Caption";
        String GlyphPosLabel = "Glyph Position";
        String LargeIconCheck = "Large Icon";
        String TopHint = "Move to Top";
        String UpHint = "Move Up";
        String DownHint = "Move Down";
        String BottomHint = "Move to Bottom";
        String AddHint = "Add Item";
        String AddGlowButtonHint = "Insert GlowButton";
        String AddSeparatorHint = "Add Separator";
        String DeleteHint = "Delete Item";
        String DeleteAllHint = "Delete All";
        String EditHint = "Edit Item";
        String OKButtonCaption = "&Ok";
        String OKButtonHint = "";
        String CancelButtonCaption = "&Cancel";
        String CancelButtonHint = "";
        String ResetButtonCaption = "&Reset";
        String ResetButtonHint = "";
        String GlyphPositionLeftCaption = "Left";
        String GlyphPositionTopCaption = "Top";
        String GlyphPositionRightCaption = "Right";
        String GlyphPositionBottomCaption = "Bottom";
        String GlyphEditNoneIconCaption = "None";
        String ButtonEditCaption = "Customize Button";
        String ButtonEditCaptionLabel = "Caption";
        String ButtonEditHintLabel = "Hint";
        String ButtonEditIconLabel = "Icon";
        String ButtonEditCaptionCheck = "Show Caption";
        String ButtonEditVisibleCheck = "Visible";
        String Customize = "Customize";
        bool EditCaption = true;
        bool EditGlyphPosition = true;
        bool LargeIcon = false;
        bool EditGlyph = true;
        bool EditGlyphVisible = true;
    };
    TValues F;
};

// May move the dialog (X, Y on the screen) or keep it from showing.
using TCustomizerCanShowEvent = std::function<void(TObject* Sender, Integer& X, Integer& Y, bool& CanShow)>;

class TVazToolBarCustomizer : public TComponent {
public:
    explicit TVazToolBarCustomizer(TComponent* AOwner);
    ~TVazToolBarCustomizer() override;
    const TPropTable* PublishedProperties() const override;

    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    // Links Value (nullptr: none) to this customizer, unlinking the toolbar linked before.
    void SetVazToolBar(TVazCustomToolBar* Value);
    TDialogSettings* DialogSettings() const { return FDialogSettings.get(); }
    void SetDialogSettings(TDialogSettings* Value) { FDialogSettings->Assign(Value); }
    TATBCommands* Commands() const { return FCommands.get(); }
    void SetCommands(TATBCommands* Value) { FCommands->Assign(Value); }
    TButtonProperties* ButtonProperties() const { return FButtonProperties.get(); }
    void SetButtonProperties(TButtonProperties* Value) { FButtonProperties->Assign(Value); }
    TCustomizedOptions* Options() const { return FOptions.get(); }
    void SetOptions(TCustomizedOptions* Value) { FOptions->Assign(Value); }
    TCustomImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TCustomImageList* Value);
    TCustomImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TCustomImageList* Value);
    bool EnablePersistence() const { return FEnablePersistence; }
    void SetEnablePersistence(bool Value) { FEnablePersistence = Value; }
    const String& FileName() const { return FFileName; }
    // A new name outside loading and design time takes the toolbar's layout again and applies
    // what the file holds.
    void SetFileName(const String& Value);

    // Applies the customised layout: stored items in the stored order with their properties,
    // creating what the customizer made and taking the rest off the toolbar (but for controls
    // without a name, which no layout can hold).
    virtual void LoadLayout();
    void Show() { ShowDialog(); }
    // Fills, places and runs the customizer dialog; a changed layout is applied on OK and the
    // designed one on Reset.
    virtual void ShowDialog();
    // The steps of ShowDialog around the modal run: the dialog's texts, parts and contents; its
    // place below the toolbar's right end, inside the work area; what its result does.
    void PrepareDialog(TCustomizerForm* Form);
    TPoint DialogPosition(TCustomizerForm* Form) const;
    void ApplyDialogResult(TModalResult Result, bool Modified);
    // Back to the layout of the last start; the customised layout is forgotten. What the
    // customizer made goes; a control someone else put on the toolbar since stays, after the rest.
    virtual void ResetLayout();
    // Writes the toolbar's present layout as the one Reset returns to.
    virtual void SaveInitialLayout();

    // The toolbar's item of that name (ignoring case); nullptr for an empty name.
    TControl* FindToolBarControl(const String& Name) const;
    // The controls LoadLayout took off the toolbar, kept for ResetLayout.
    const TControlList& DeleteItems() const { return FDeleteItems; }

    TNotifyEvent OnBeforeDisplay;
    TNotifyEvent OnAfterPost;
    TCustomizerCanShowEvent OnCanShow;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool CanPersist() const;
    std::unique_ptr<TMemIniFile> OpenLayoutFile() const;
    static Integer StoredItemCount(TCustomIniFile* Ini, const String& Section, Integer Default);
    // The toolbar's items by name, and those a stored layout placed: each found at once.
    struct TStoredItems {
        std::unordered_map<String, TControl*, TTextHash, TTextEqual> ByName;
        std::unordered_set<TControl*> Placed;
        TControlList InOrder;
    };
    TStoredItems IndexToolBarItems() const;
    TControl* StoredControl(TCustomIniFile* Ini, const String& Section, Integer I, TStoredItems& Items);
    TControl* CreateStoredControl(const String& Name, const String& ClassName, Integer CommandID);
    TControl* TakeBack(const String& Name, const String& ClassName);
    void ApplyCommand(TControl* C, Integer CommandID);
    void PlaceControls(const TControlList& Stored, Integer GlyphPos, bool GlowLayout);
    void TakeOff(TControl* C);
    void ChooseImages(Integer Large);
    void Watch(TComponent* C);

    bool FEnablePersistence = true;
    String FFileName = ".\\untitled.ini";
    TVazCustomToolBar* FVazToolBar = nullptr;
    std::unique_ptr<TATBCommands> FCommands;
    std::unique_ptr<TButtonProperties> FButtonProperties;
    TCustomImageList* FLargeImages = nullptr;
    std::unique_ptr<TCustomizedOptions> FOptions;
    TCustomImageList* FSmallImages = nullptr;
    std::unique_ptr<TDialogSettings> FDialogSettings;
    TControlList FDeleteItems;
    // The controls LoadLayout made: the only ones ResetLayout frees.
    TControlList FCreatedItems;
};

// The customizer dialog: the toolbar's items beside the commands that can be added. It works on
// the entries' records only; OK writes them into the layout file for the customizer to apply.
class TCustomizerForm : public TForm {
public:
    explicit TCustomizerForm(TComponent* AOwner);

    TGroupBox* GroupBox1;
    TLabel* LblToolbarItems;
    TListBox* LstBxToolBarItems;
    TSpeedButton* TopButton;
    TSpeedButton* UpButton;
    TSpeedButton* DownButton;
    TSpeedButton* BottomButton;
    TSpeedButton* AddButton;
    TSpeedButton* AddGlowButton;
    TSpeedButton* SeparatorButton;
    TSpeedButton* DeleteButton;
    TSpeedButton* ClearButton;
    TSpeedButton* BtnEdit;
    TLabel* LblCommands;
    TListBox* LstBxCommand;
    TComboBox* CmBxIcon;
    TGroupBox* GroupBox2;
    TLabel* LblCaption;
    TEdit* EdtCaption;
    TLabel* LblGlphPos;
    TComboBox* CmBxGlphPos;
    TCheckBox* ChkLargeIcon;
    TButton* BtnOk;
    TButton* BtnCancel;
    TButton* BtnReset;

    TVazToolBarCustomizer* ToolBarCustomizer() const { return FToolBarCustomizer; }
    void SetToolBarCustomizer(TVazToolBarCustomizer* Value) { FToolBarCustomizer = Value; }
    // Fills the lists from the toolbar and the commands.
    void LoadComponents();
    void SetCaption(bool Visible);
    void SetGlyphPosition(bool Visible);
    bool Modified() const { return FModified; }
    // Writes the entries as the customised layout.
    void SaveLayout();
    // The record of entry Index, or nullptr.
    TATBItemProp* Entry(Integer Index) const;

    void TopButtonClick(TObject* Sender);
    void UpButtonClick(TObject* Sender);
    void DownButtonClick(TObject* Sender);
    void BottomButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void AddGlowButtonClick(TObject* Sender);
    void SeparatorButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void BtnEditClick(TObject* Sender);
    void LstBxCommandClick(TObject* Sender);
    void LstBxToolBarItemsDblClick(TObject* Sender);
    void LstBxToolBarItemsDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void LstBxToolBarItemsDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);
    void OkBitBtnClick(TObject* Sender);
    void UpdateButtons();

private:
    void BuildControls();
    void LstBxToolBarItemsDrawItem(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State);
    void CmBxIconDrawItem(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State);
    void ArrangeEditControls();
    void SetModified();
    void Select(Integer Index);
    void MoveEntry(Integer From, Integer To);
    void ExchangeEntries(Integer A, Integer B);
    void AddCommandEntry(bool Glow);
    void InsertEntry(const String& Text, std::unique_ptr<TATBItemProp> Prop);
    TATBItemProp* Record(std::unique_ptr<TATBItemProp> Prop);
    String MakeSeparatorName() const;
    bool NameIsFree(const String& Name, const std::vector<String>& Taken) const;
    String MakeButtonName(const String& Base, std::vector<String>& Taken) const;
    void WriteEntry(TCustomIniFile* Ini, const String& Section, Integer I, std::vector<String>& Taken);
    TCustomImageList* Images() const;

    TVazToolBarCustomizer* FToolBarCustomizer = nullptr;
    bool FModified = false;
    bool FLoading = true;
    bool FCanEditBtn = false;
    // Every record the dialog made, freed with it.
    std::vector<std::unique_ptr<TATBItemProp>> FRecords;
};
