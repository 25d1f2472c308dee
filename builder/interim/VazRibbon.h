// Stand-ins for the ribbon form, its pager and caption, the stylers, the application menu with
// its button, and the quick access toolbar.
#pragma once
#include <memory>

#include "graphics/VazStyleIF.h"
#include "platform/core/Collection.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

// In a namespace of their own: the toolbar library declares its own view of some of these
// classes, and a program may link both.
namespace interim {

class TVazToolBarForm : public TForm {
public:
    using TForm::TForm;
};

class TVazPage : public TTabSheet {
public:
    using TTabSheet::TTabSheet;
};

class TVazToolBarPager;

class TVazPageCaption : public TPersistent {
public:
    explicit TVazPageCaption(TVazToolBarPager* APager) : FPager(APager) {}
    const String& Caption() const { return FCaption; }
    // Repaints the pager when the text changes.
    void SetCaption(const String& Value);

private:
    TVazToolBarPager* FPager;
    String FCaption;
};

class TVazToolBarPager : public TPageControl {
public:
    explicit TVazToolBarPager(TComponent* AOwner);
    ~TVazToolBarPager() override;

    TVazPage* ActivePage() const { return static_cast<TVazPage*>(TPageControl::ActivePage()); }
    // A page of another pager is ignored.
    void SetActivePage(TVazPage* Page);
    TVazPageCaption* Caption() const { return FCaption.get(); }

    TNotifyEvent OnCloseButtonClick;
    TNotifyEvent OnHelpClick;

private:
    std::unique_ptr<TVazPageCaption> FCaption;
};

// Applies a look to the form that owns it and to every styled control on it.
class TVazFormStyler : public TComponent {
public:
    explicit TVazFormStyler(TComponent* AOwner) : TComponent(AOwner) {}
    TVexonStyle Style() const { return FStyle; }
    void SetStyle(TVexonStyle Value);

private:
    TVexonStyle FStyle = TVexonStyle::tsOffice2007Luna;
};

enum class TPreviewMenuStyle {
    psOffice2003Blue, psOffice2003Silver, psOffice2003Olive, psOffice2003Classic, psOffice2007Luna,
    psOffice2007Obsidian, psWindowsXP, psWhidbey, psCustom, psOffice2007Silver, psWindowsVista,
    psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver, psOffice2010Black, psWindows8,
    psOffice2013White, psOffice2013LightGray, psOffice2013Gray, psWindows10, psOffice2016White,
    psOffice2016Gray, psOffice2016Black
};

class TVazPreviewMenuOfficeStyler : public TComponent {
public:
    explicit TVazPreviewMenuOfficeStyler(TComponent* AOwner) : TComponent(AOwner) {}
    TPreviewMenuStyle Style() const { return FStyle; }
    void SetStyle(TPreviewMenuStyle Value) { FStyle = Value; }

private:
    TPreviewMenuStyle FStyle = TPreviewMenuStyle::psOffice2007Luna;
};

class TVazPreviewSubMenuItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value);

private:
    String FTitle;
};

class TVazPreviewMenuItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    bool Separator() const { return FSeparator; }
    void SetSeparator(bool Value) { FSeparator = Value; }
    TNotifyEvent OnClick;

private:
    String FCaption;
    bool FSeparator = false;
};

class TVazPreviewMenuButton : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    TNotifyEvent OnClick;

private:
    String FCaption;
};

template <typename TItem>
class TVazPreviewCollection : public TOwnedCollection {
public:
    explicit TVazPreviewCollection(TPersistent* AOwner) : TOwnedCollection(AOwner, CollectionItemClass<TItem>()) {}
    TItem* Add() { return static_cast<TItem*>(TCollection::Add()); }
    TItem* Items(Integer Index) const { return static_cast<TItem*>(TCollection::Items(Index)); }
};

using TSubMenuItemClickEvent = std::function<void(TObject* Sender, Integer MenuItemIndex, Integer SubMenuItemIndex)>;

// The application menu: commands, buttons and a sub-menu (the recent projects).
class TVazPreviewMenu : public TComponent {
public:
    explicit TVazPreviewMenu(TComponent* AOwner);
    ~TVazPreviewMenu() override;

    TVazPreviewCollection<TVazPreviewSubMenuItem>* SubMenuItems() const { return FSubMenuItems.get(); }
    const String& SubMenuCaption() const { return FSubMenuCaption; }
    void SetSubMenuCaption(const String& Value) { FSubMenuCaption = Value; }
    TVazPreviewCollection<TVazPreviewMenuItem>* MenuItems() const { return FMenuItems.get(); }
    TVazPreviewCollection<TVazPreviewMenuButton>* Buttons() const { return FButtons.get(); }

    TSubMenuItemClickEvent OnSubMenuItemClick;

private:
    std::unique_ptr<TVazPreviewCollection<TVazPreviewSubMenuItem>> FSubMenuItems;
    std::unique_ptr<TVazPreviewCollection<TVazPreviewMenuItem>> FMenuItems;
    std::unique_ptr<TVazPreviewCollection<TVazPreviewMenuButton>> FButtons;
    String FSubMenuCaption;
};

// The application button; a click opens its menu below it.
class TVazShapeButton : public TButton {
public:
    explicit TVazShapeButton(TComponent* AOwner);
    ~TVazShapeButton() override;
    TVazPreviewMenu* VazPreviewMenu() const { return FVazPreviewMenu; }
    void SetVazPreviewMenu(TVazPreviewMenu* Value) { FVazPreviewMenu = Value; }
    void Click() override;

private:
    // The menu's commands, buttons and sub-menu as a pop-up menu.
    void FillPopup();

    TVazPreviewMenu* FVazPreviewMenu = nullptr;
    std::unique_ptr<TPopupMenu> FPopup;
};

class TVazQuickAccessToolBar : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

}  // namespace interim

using interim::TVazToolBarForm;
using interim::TVazPage;
using interim::TVazPageCaption;
using interim::TVazToolBarPager;
using interim::TVazFormStyler;
using interim::TPreviewMenuStyle;
using interim::TVazPreviewMenuOfficeStyler;
using interim::TVazPreviewSubMenuItem;
using interim::TVazPreviewMenuItem;
using interim::TVazPreviewMenuButton;
using interim::TVazPreviewCollection;
using interim::TSubMenuItemClickEvent;
using interim::TVazPreviewMenu;
using interim::TVazShapeButton;
using interim::TVazQuickAccessToolBar;
